/*
 * Supplies converted audio on demand: pull() drains the converter and calls decodePiece() only
 * when that falls short. Once ended_ is set it stays set, and later pulls give 0 frames.
 */
#include "audio/stream.h"

namespace eng::audio {

std::shared_ptr<Stream> Stream::open(const std::filesystem::path& path, Format device) {
    auto decoder = Mp3Decoder::open(path);
    if (!decoder) return nullptr;
    std::shared_ptr<Stream> stream(new Stream(std::move(decoder), device));
    if (!stream->converter_.ok()) return nullptr;
    return stream;
}

// The parameter is moved from first, so the later initialisers read the format through decoder_,
// which must stay declared before them.
Stream::Stream(std::unique_ptr<Mp3Decoder> decoder, Format device)
    : decoder_(std::move(decoder)),
      device_(device),
      converter_(decoder_->format(), device),
      piece_(static_cast<size_t>(kPieceFrames * decoder_->format().channels)) {}

bool Stream::decodePiece() {
    int got = decoder_->read(piece_.data(), kPieceFrames);
    if (got == 0) {
        // End of the file: start again, unless the pass just finished gave no audio at all
        // (looping it would spin without end).
        if (!passHadAudio_ || !decoder_->rewind()) return false;
        ++loops_;
        passHadAudio_ = false;
        got = decoder_->read(piece_.data(), kPieceFrames);
        if (got == 0) return false;
    }
    passHadAudio_ = true;
    converter_.put(piece_.data(), got);
    return true;
}

int Stream::pull(float* out, int frames) {
    int written = 0;
    while (written < frames && !ended_) {
        float* at = out + static_cast<size_t>(written * device_.channels);
        written += converter_.get(at, frames - written);
        // With 300 frames buffered and 1024 wanted, the first round takes 300 and decodes a piece
        // for the next. Frames already written still count when decoding fails.
        if (written < frames && !decodePiece()) ended_ = true;
    }
    return written;
}

StreamStats Stream::stats() const {
    return {converter_.available(), decoder_->decodedFrames(), loops_};
}

}  // namespace eng::audio
