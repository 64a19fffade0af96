// Stream: music decoded while it plays, looping without end. Only a small piece of the
// file is decoded at a time (into the converter, which holds what the mixer has not yet
// taken), so a long tune never sits whole in memory. Because the decoder is gapless and the
// converter is fed straight across the loop point, the end of the file runs into its start
// without a gap or a click.
//
// A stream belongs to one channel of the mixer at a time and is only touched under the
// mixer's lock.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "audio/converter.h"
#include "audio/decoder.h"
#include "audio/format.h"

namespace eng::audio {

/// What a stream holds and has done, for tests and tools.
struct StreamStats {
    /// Decoded frames waiting to be mixed, in the device format.
    int bufferedFrames = 0;
    /// Frames decoded from the file since it was opened, across loops.
    std::int64_t decodedFrames = 0;
    /// How many times the file has run to its end and started again.
    int loops = 0;
};

class Stream {
public:
    /// Frames decoded from the file at a time.
    static constexpr int kPieceFrames = 1152;

    /// Opens a file for streaming in the `device` format. A file that cannot be opened or
    /// decoded gives one line on standard error and null.
    static std::shared_ptr<Stream> open(const std::filesystem::path& path, Format device);

    /// Writes `frames` frames, looping the file. Returns fewer only when the file gives
    /// nothing more (a decoding error, or a file with no audio); the stream has then ended.
    int pull(float* out, int frames);
    bool ended() const { return ended_; }
    StreamStats stats() const;

private:
    Stream(std::unique_ptr<Mp3Decoder> decoder, Format device);
    /// Decodes the next piece into the converter; false when the file gives nothing more.
    bool decodePiece();

    std::unique_ptr<Mp3Decoder> decoder_;
    Format device_;
    Converter converter_;
    std::vector<float> piece_;
    int loops_ = 0;
    bool passHadAudio_ = false;
    bool ended_ = false;
};

}  // namespace eng::audio
