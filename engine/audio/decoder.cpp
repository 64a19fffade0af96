/*
 * Opens an MP3 through libmpg123 and hands out its samples as interleaved floats. open sets the
 * accepted output formats, opens the file and fixes the format the decoder keeps from then on;
 * read fills the caller's buffer by repeated library reads, and rewind seeks back for another
 * pass. Once failed_ is set, read gives 0 and rewind refuses, so a broken stream is reported once
 * and stays ended.
 */
#include "audio/decoder.h"

#include <mpg123.h>

#include <atomic>
#include <cstdio>
#include <utility>
#include <mutex>
#include <string>

#include "core/console.h"

namespace eng::audio {
namespace {

std::atomic<std::uint64_t> g_opened{0};

void initLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
}

std::string describe(mpg123_handle* h, int err) {
    // MPG123_ERR only says that the handle holds the details, so the text comes from the handle;
    // other codes have a text of their own.
    return h && err == MPG123_ERR ? mpg123_strerror(h) : mpg123_plain_strerror(err);
}

}  // namespace

std::uint64_t decoderOpenCount() { return g_opened.load(); }

std::unique_ptr<Mp3Decoder> Mp3Decoder::open(const std::filesystem::path& path) {
    initLibrary();
    ++g_opened;
    int err = MPG123_OK;
    mpg123_handle* h = mpg123_new(nullptr, &err);
    if (!h) {
        diag("audio: cannot decode " + path.string() + ": " + mpg123_plain_strerror(err));
        return nullptr;
    }
    // Float output at whatever rate and channel count the file has; conversion to the
    // device format happens after decoding, with a proper resampler.
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    // Clearing the table and then allowing only 32-bit float at each supported rate matters
    // because read has the library write straight into a float buffer.
    mpg123_format_none(h);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(h, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);

    if ((err = mpg123_open(h, path.c_str())) != MPG123_OK) {
        diag("audio: cannot open " + path.string() + ": " + describe(h, err));
        mpg123_delete(h);
        return nullptr;
    }
    long rate = 0;
    int channels = 0, encoding = 0;
    if ((err = mpg123_getformat(h, &rate, &channels, &encoding)) != MPG123_OK) {
        diag("audio: cannot decode " + path.string() + ": " + describe(h, err));
        mpg123_delete(h);
        return nullptr;
    }
    // From here the decoder owns the handle and frees it in its destructor; the failure paths
    // above delete it themselves.
    return std::unique_ptr<Mp3Decoder>(
        new Mp3Decoder(h, Format{static_cast<int>(rate), channels}, path));
}

Mp3Decoder::Mp3Decoder(mpg123_handle* handle, Format format, std::filesystem::path path)
    : handle_(handle), format_(format), path_(std::move(path)) {}

Mp3Decoder::~Mp3Decoder() { mpg123_delete(handle_); }

int Mp3Decoder::read(float* out, int frames) {
    if (failed_ || frames <= 0) return 0;
    const size_t frameBytes = sizeof(float) * static_cast<size_t>(format_.channels);
    auto* bytes = reinterpret_cast<unsigned char*>(out);
    size_t wanted = frameBytes * static_cast<size_t>(frames);
    size_t filled = 0;
    int idleReads = 0;  // guards against a reader that reports success and gives nothing
    while (filled < wanted) {
        size_t done = 0;
        int err = mpg123_read(handle_, bytes + filled, wanted - filled, &done);
        // Bytes are counted before the status is examined, since a read can deliver data together
        // with a status other than MPG123_OK.
        filled += done;
        if (err == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0, encoding = 0;
            mpg123_getformat(handle_, &rate, &channels, &encoding);
            if (rate != format_.rate || channels != format_.channels) {
                // A file whose format changes part-way cannot go on through the same
                // conversion; it ends here.
                diag("audio: cannot decode " + path_.string() + ": the format changes part-way");
                failed_ = true;
                break;
            }
            continue;
        }
        if (err == MPG123_OK) {
            // The seventeenth empty read within one call ends the loop.
            if (done == 0 && ++idleReads > 16) break;
            continue;
        }
        if (err == MPG123_DONE) break;
        diag("audio: cannot decode " + path_.string() + ": " + describe(handle_, err));
        failed_ = true;
        break;
    }
    // Turns bytes back into whole frames: stereo has 8 bytes a frame, so 6144 bytes filled are 768
    // frames. Frames decoded before an error are still returned.
    const int got = static_cast<int>(filled / frameBytes);
    decodedFrames_ += got;
    return got;
}

bool Mp3Decoder::rewind() {
    if (failed_) return false;
    return mpg123_seek(handle_, 0, SEEK_SET) >= 0;
}

}  // namespace eng::audio
