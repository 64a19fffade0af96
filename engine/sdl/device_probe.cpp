/*
 * Fills a DeviceInfo from SDL's platform name, mapped to the game's spelling unless an override is
 * given, and from uname's machine and system names.
 */
#include "sdl/device_probe.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <map>

namespace eng::sdl {

std::string platformName(const std::string& sdlPlatform) {
    static const std::map<std::string, std::string> names = {
        {"iOS", "iPhone OS"}, {"tvOS", "tvOS"},     {"Mac OS X", "Mac OS X"}, {"macOS", "Mac OS X"},
        {"Android", "Android"}, {"WinRT", "WinPhone"}, {"Windows", "Windows"},  {"Linux", "Linux"},
    };
    // A platform missing from the table passes through under SDL's own name.
    auto it = names.find(sdlPlatform);
    return it == names.end() ? sdlPlatform : it->second;
}

void probeDevice(DeviceInfo& info, const std::string& platformOverride) {
    info.platform = platformOverride.empty() ? platformName(SDL_GetPlatform()) : platformOverride;
    // A desktop is never a simulator; its hardware string is the machine architecture.
    info.environment = "device";
    utsname u{};
    // If uname fails, both fields keep what the caller had in them.
    if (uname(&u) == 0) {
        info.architectureInfo = u.machine;
        info.model = u.sysname;
    }
}

}  // namespace eng::sdl
