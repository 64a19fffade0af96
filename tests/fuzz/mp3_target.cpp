// Fuzz target: an MP3 file. The decoder opens it or refuses it with a line; what it opens
// decodes to its end (or to ten minutes of sound, the most a test input is given), and
// the sound converts to the device's format.
#include <vector>

#include "audio/converter.h"
#include "audio/decoder.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/targets.h"

namespace zub_fuzz {

int mp3(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path dir = scratchDir("mp3");
    const std::filesystem::path file = dir / "sound.mp3";
    writeBytes(file, data, size);
    std::unique_ptr<eng::audio::Mp3Decoder> decoder = eng::audio::Mp3Decoder::open(file);
    if (!decoder) return 0;
    const eng::audio::Format from = decoder->format();
    if (from.rate <= 0 || from.channels < 1 || from.channels > 2) fail("the decoder opened a file of no usable format");
    eng::audio::Converter converter(from, eng::audio::Format{48000, 2});
    constexpr int kPiece = 1024;
    std::vector<float> in(static_cast<std::size_t>(kPiece) * from.channels), out(static_cast<std::size_t>(kPiece) * 2 * 8);
    const std::int64_t most = static_cast<std::int64_t>(from.rate) * 600;
    while (decoder->decodedFrames() < most) {
        const int got = decoder->read(in.data(), kPiece);
        if (got < 0 || got > kPiece) fail("the decoder wrote outside the piece it was given");
        if (got == 0) break;
        if (converter.ok()) {
            converter.put(in.data(), got);
            while (converter.get(out.data(), kPiece * 8) > 0) {
            }
        }
    }
    if (converter.ok()) {
        converter.finish();
        while (converter.get(out.data(), kPiece * 8) > 0) {
        }
    }
    decoder->rewind();
    decoder->read(in.data(), kPiece);
    return 0;
}

}  // namespace zub_fuzz
