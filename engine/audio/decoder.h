// MP3 decoder: reads an MP3 file with libmpg123 as interleaved float frames at the file's
// own rate and channel count, a piece at a time. Gapless decoding is on, so the encoder's
// leading delay and trailing padding are cut and a file looped end to start has no gap.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "audio/format.h"

struct mpg123_handle_struct;

namespace eng::audio {

class Mp3Decoder {
public:
    /// Opens a file and reads its format. On failure prints one diagnostic line and
    /// returns null.
    static std::unique_ptr<Mp3Decoder> open(const std::filesystem::path& path);
    ~Mp3Decoder();
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    /// The file's own rate and channel count.
    Format format() const { return format_; }
    /// Decodes up to `frames` frames into `out` (frames × channels floats). Returns the
    /// frames written; fewer than asked only at the end of the file (0 once it is reached)
    /// or on a decoding error, which is reported once on standard error.
    int read(float* out, int frames);
    /// Goes back to the first sample, for looping. False when the file cannot seek.
    bool rewind();
    /// Frames decoded since the file was opened, across rewinds.
    std::int64_t decodedFrames() const { return decodedFrames_; }

private:
    Mp3Decoder(mpg123_handle_struct* handle, Format format, std::filesystem::path path);

    mpg123_handle_struct* handle_;
    Format format_;
    std::filesystem::path path_;
    std::int64_t decodedFrames_ = 0;
    bool failed_ = false;
};

/// How many files decoders have opened in this process (tests check that nothing loads).
std::uint64_t decoderOpenCount();

}  // namespace eng::audio
