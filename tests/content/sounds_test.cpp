// The shipped sound set: every file of the sound table decodes with libmpg123
// (gapless, as the game plays it), is mono 44.1 kHz, has a sensible length and
// level, and the music loops wrap without a click or a gap.
#include <gtest/gtest.h>
#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Paths under assets/, as the game's sound table names them.
const char* const kMusicFiles[] = {"sounds/MenuMusic.mp3", "sounds/Background.mp3",
                                   "sounds/SwampBackground.mp3"};
const char* const kEffectFiles[] = {
    "sounds/Click.mp3",  "sounds/FirstLaunch.mp3", "sounds/Launch.mp3", "sounds/GreenOrb.mp3",
    "sounds/YellowOrb.mp3", "sounds/Leaves.mp3", "sounds/Goat.mp3",   "sounds/Bounce.mp3",
    "sounds/RedRing.mp3", "sounds/Pause.mp3",   "sounds/Award.mp3",  "sounds/Win.mp3",
    "sounds/Fail.mp3",    "sounds/sendBack.mp3",
};

constexpr long kRate = 44100;
constexpr double kMusicVolume = 0.5;  // the volume the game plays music at

struct Decoded {
  bool ok = false;
  std::string error;
  long rate = 0;
  int channels = 0;
  std::vector<float> samples;  // interleaved, full scale = 1
};

Decoded decodeMp3(const std::string& path) {
  Decoded out;
  int err = MPG123_OK;
  mpg123_handle* mh = mpg123_new(nullptr, &err);
  if (!mh) {
    out.error = mpg123_plain_strerror(err);
    return out;
  }
  mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
  mpg123_format_none(mh);
  mpg123_format(mh, kRate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
  if (mpg123_open(mh, path.c_str()) != MPG123_OK ||
      mpg123_getformat(mh, &out.rate, &out.channels, nullptr) != MPG123_OK) {
    out.error = mpg123_strerror(mh);
    mpg123_delete(mh);
    return out;
  }
  std::vector<unsigned char> buffer(1 << 16);
  for (;;) {
    size_t done = 0;
    err = mpg123_read(mh, buffer.data(), buffer.size(), &done);
    const auto* pcm = reinterpret_cast<const float*>(buffer.data());
    out.samples.insert(out.samples.end(), pcm, pcm + done / sizeof(float));
    if (err == MPG123_DONE) break;
    if (err != MPG123_OK && err != MPG123_NEW_FORMAT) {
      out.error = mpg123_strerror(mh);
      mpg123_delete(mh);
      return out;
    }
  }
  mpg123_close(mh);
  mpg123_delete(mh);
  out.ok = true;
  return out;
}

double rms(const std::vector<float>& s, size_t begin, size_t end) {
  double sum = 0;
  for (size_t i = begin; i < end; ++i) sum += double(s[i]) * s[i];
  return end > begin ? std::sqrt(sum / double(end - begin)) : 0.0;
}

double peak(const std::vector<float>& s) {
  double p = 0;
  for (float x : s) p = std::max(p, double(std::fabs(x)));
  return p;
}

double decibels(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-12)); }

// Mean absolute sample-to-sample step over [begin, end).
double meanStep(const std::vector<float>& s, size_t begin, size_t end) {
  double sum = 0;
  for (size_t i = begin + 1; i < end; ++i) sum += std::fabs(double(s[i]) - s[i - 1]);
  return end > begin + 1 ? sum / double(end - begin - 1) : 0.0;
}

std::string assetPath(const char* file) { return std::string(ZUB_SOURCE_DIR) + "/assets/" + file; }

// Decodes a file of the set and checks what every sound must be: mono 44.1 kHz,
// a length in range, audible, not clipped, and peak-normalised close to -1 dBFS
// (a steady sound may sit a few dB lower to keep its average level in line).
Decoded decodePlayable(const char* file, double minSeconds, double maxSeconds) {
  Decoded d = decodeMp3(assetPath(file));
  EXPECT_TRUE(d.ok) << d.error;
  EXPECT_EQ(d.rate, kRate);
  EXPECT_EQ(d.channels, 1);
  if (!d.ok || d.channels != 1 || d.samples.empty()) {
    ADD_FAILURE() << "no mono audio";
    d.ok = false;
    return d;
  }
  const double seconds = double(d.samples.size()) / kRate;
  const double level = decibels(rms(d.samples, 0, d.samples.size()));
  const double top = decibels(peak(d.samples));
  EXPECT_GE(seconds, minSeconds);
  EXPECT_LE(seconds, maxSeconds);
  EXPECT_GT(level, -30.0) << "RMS " << level << " dBFS";
  EXPECT_LT(top, -0.2) << "peak " << top << " dBFS";
  EXPECT_GT(top, -6.0) << "peak " << top << " dBFS";
  return d;
}

std::string fileStem(const ::testing::TestParamInfo<const char*>& info) {
  std::string name = info.param;
  name = name.substr(name.find('/') + 1);
  return name.substr(0, name.find('.'));
}

class SoundFile : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() { mpg123_init(); }
};
using EffectFile = SoundFile;
using MusicFile = SoundFile;

TEST_P(EffectFile, IsShortAndStartsAtOnce) {
  const Decoded d = decodePlayable(GetParam(), 0.05, 3.0);
  ASSERT_TRUE(d.ok);
  // The first sample above -50 dBFS comes within the first 5 ms.
  const auto first = std::find_if(d.samples.begin(), d.samples.end(),
                                  [](float x) { return std::fabs(x) > 0.00316f; });
  ASSERT_NE(first, d.samples.end());
  EXPECT_LT(first - d.samples.begin(), kRate * 5 / 1000);
}

TEST_P(MusicFile, IsLongAndWrapsWithoutClickOrGap) {
  const Decoded d = decodePlayable(GetParam(), 45.0, 180.0);
  ASSERT_TRUE(d.ok);
  const std::vector<float>& s = d.samples;
  constexpr size_t kWindow = 1024;  // about 23 ms each side of the wrap point
  ASSERT_GT(s.size(), 4 * kWindow);
  const size_t n = s.size();

  // A gap (encoder padding, a missing tail) shows as near silence at either end.
  EXPECT_GT(decibels(rms(s, 0, kWindow)), -50.0) << "silent head";
  EXPECT_GT(decibels(rms(s, n - kWindow, n)), -50.0) << "silent tail";

  // The step from the last sample back to the first is no bigger than the
  // steps around it; the small floor is the coding noise of the encoder.
  const double typical = (meanStep(s, 0, kWindow) + meanStep(s, n - kWindow, n)) / 2.0;
  const double wrap = std::fabs(double(s.front()) - s.back());
  EXPECT_LE(wrap, 4.0 * typical + 0.001) << "wrap step " << wrap << ", typical step " << typical;
}

INSTANTIATE_TEST_SUITE_P(Sounds, EffectFile, ::testing::ValuesIn(kEffectFiles), fileStem);
INSTANTIATE_TEST_SUITE_P(Sounds, MusicFile, ::testing::ValuesIn(kMusicFiles), fileStem);

double averageLevel(const char* file) {
  const Decoded d = decodeMp3(assetPath(file));
  EXPECT_TRUE(d.ok) << file << ": " << d.error;
  return rms(d.samples, 0, d.samples.size());
}

// Effects are even with one another, and music at the game's music volume sits
// below every effect so that effects stay clear over it.
TEST(SoundSet, LoudnessIsConsistentAndMusicSitsBelowEffects) {
  mpg123_init();
  double quietestEffect = 1.0, loudestEffect = 0.0, loudestMusic = 0.0;
  for (const char* file : kEffectFiles) {
    const double level = averageLevel(file);
    quietestEffect = std::min(quietestEffect, level);
    loudestEffect = std::max(loudestEffect, level);
  }
  for (const char* file : kMusicFiles) loudestMusic = std::max(loudestMusic, averageLevel(file) * kMusicVolume);
  EXPECT_LT(decibels(loudestEffect) - decibels(quietestEffect), 10.0)
      << "effects range from " << decibels(quietestEffect) << " to " << decibels(loudestEffect)
      << " dBFS RMS";
  EXPECT_LT(loudestMusic, quietestEffect)
      << "music at playback volume " << decibels(loudestMusic) << " dBFS RMS, quietest effect "
      << decibels(quietestEffect);
}

}  // namespace
