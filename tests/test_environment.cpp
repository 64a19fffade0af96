// The environment every test runs in, whoever starts the test binary: SDL's dummy video
// and audio drivers (no display or sound card needed), and, under the sanitizers, leak
// checking with the one-time allocations of system libraries suppressed.
#include <cstdlib>

namespace {

const bool g_headless = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

}  // namespace

// Read by LeakSanitizer at start-up. Only system libraries appear here, never our code.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libfreetype.so\n"
           "leak:libdbus-1.so\n";
}
