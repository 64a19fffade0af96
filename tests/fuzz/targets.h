// The fuzz targets: each takes one input of arbitrary bytes, feeds it to one of the game's
// readers the way the game would meet it, and aborts when the result breaks what the
// reader promises. libFuzzer drives them in the zub-fuzz-* executables (the fuzz
// preset); the test suite replays them over the committed corpora and findings
// (tests/fuzz/corpus/NAME/, tests/fuzz/findings/NAME/). docs/reliability.md says how.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zub_fuzz {

/// "databox.json" with these bytes: the store loads it, writes, and reloads.
int save(const std::uint8_t* data, std::size_t size);
/// A level document with these bytes, loaded with a physics world that then steps.
int level(const std::uint8_t* data, std::size_t size);
/// A ".pex" emitter description, parsed and emitting for a while.
int pex(const std::uint8_t* data, std::size_t size);
/// An MP3 file, decoded to its end (or a bound) and converted to the device's format.
int mp3(const std::uint8_t* data, std::size_t size);
/// A headless input script, parsed and played into an engine.
int script(const std::uint8_t* data, std::size_t size);

struct Target {
    std::string name;
    int (*run)(const std::uint8_t*, std::size_t);
};
const std::vector<Target>& targets();

}  // namespace zub_fuzz
