// libFuzzer's entry point for one target, chosen when the executable is built
// (ZUB_FUZZ_TARGET=save makes zub-fuzz-save).
#include <cstdlib>

#include "fuzz/targets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Nothing the targets touch opens a display or a sound card, but SDL may be asked.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return zub_fuzz::ZUB_FUZZ_TARGET(data, size);
}
