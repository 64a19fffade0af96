/*
 * Decodes a sound piece by piece through a converter, then empties the converter into one buffer
 * whose size is taken only after finish().
 */
#include "audio/effect.h"

#include "audio/converter.h"
#include "audio/decoder.h"

namespace eng::audio {

std::shared_ptr<const Effect> loadEffect(const std::filesystem::path& path, Format device) {
    auto decoder = Mp3Decoder::open(path);
    if (!decoder) return nullptr;
    Converter converter(decoder->format(), device);
    if (!converter.ok()) return nullptr;

    constexpr int kPiece = 4096;
    std::vector<float> piece(static_cast<size_t>(kPiece * decoder->format().channels));
    while (int got = decoder->read(piece.data(), kPiece)) converter.put(piece.data(), got);
    converter.finish();

    auto effect = std::make_shared<Effect>();
    effect->format = device;
    effect->samples.resize(static_cast<size_t>(converter.available() * device.channels));
    const int frames = converter.get(effect->samples.data(), effect->frames());
    // Trims to the count get() returned, so frames() never counts zeros left over from the first
    // resize.
    effect->samples.resize(static_cast<size_t>(frames * device.channels));
    return effect;
}

}  // namespace eng::audio
