// Device probe: what SDL and the operating system tell about the machine, in the names
// the game tests for. SDL's platform names become "Android", "iPhone OS", "tvOS",
// "Mac OS X" and "WinPhone"; Linux and Windows keep their own. A platform override (a
// command-line option) lets a desktop take the TV or phone paths.
#pragma once

#include <string>

#include "core/device.h"

namespace eng::sdl {

/// The game's platform name for an SDL platform name.
std::string platformName(const std::string& sdlPlatform);

/// Fills `info` for this machine; a non-empty `platformOverride` replaces the platform name.
void probeDevice(DeviceInfo& info, const std::string& platformOverride);

}  // namespace eng::sdl
