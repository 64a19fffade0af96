// The shipped images (all but the sprite sheets): every image the screens use
// exists at 1x, "@2x" and "@4x" with the pixel size its display size calls
// for, and none is stale: art/images.manifest.json records the SHA-256 of the
// SVG source each image was baked from and of the generator code, and both
// must match the files in the repository (re-run `make art` when they don't).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "content/sha256.h"

namespace {

namespace fs = std::filesystem;

// Every path in these tests hangs off this root, so they run from any working directory.
fs::path repo() { return ZUB_SOURCE_DIR; }

std::string readFile(const fs::path& path) {
  // Binary mode keeps the bytes as they are on disk. A file that can't be opened yields an empty
  // string, since the iterator over a failed stream is at its end at once.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct PngHeader {
  uint32_t width = 0;
  uint32_t height = 0;
  int bitDepth = 0;
  // Starts at -1 because 0 is a real PNG colour type (greyscale), so a failed read can't pass for
  // one.
  int colourType = -1;  // 2 = RGB, 6 = RGBA
};

// The IHDR fields of a PNG; all zero when the file is not a PNG.
PngHeader pngHeader(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // 26 bytes reach just far enough: the 8-byte signature, the chunk's length and type (4 bytes
  // each), width at 16, height at 20, bit depth at 24 and colour type at 25.
  std::string head(26, '\0');
  in.read(head.data(), std::streamsize(head.size()));
  // The count read is tested as well, because a shorter file would leave the rest of the buffer
  // zero and give a header that is partly made up.
  if (in.gcount() < 26 || head.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {};
  // Read as unsigned bytes, since a plain char of 0x80 or more may be negative and would spoil the
  // shifts below.
  const auto* p = reinterpret_cast<const unsigned char*>(head.data());
  // PNG stores its numbers with the highest byte first: 00 00 02 80 gives 2 * 256 + 128 = 640.
  auto be32 = [&](size_t at) {
    return uint32_t(p[at]) << 24 | uint32_t(p[at + 1]) << 16 | uint32_t(p[at + 2]) << 8 | uint32_t(p[at + 3]);
  };
  return {be32(16), be32(20), p[24], p[25]};
}

// "images/zub@2x.png" + "@4x" -> "images/zub@2x@4x.png".
std::string variantPath(const std::string& asset, const std::string& suffix) {
  // Splits at the last dot, so an "@2x" that is part of the asset's own name stays put. The asset
  // must have an extension: without a dot, the second substr throws.
  const auto dot = asset.rfind('.');
  return asset.substr(0, dot) + suffix + asset.substr(dot);
}

// Scales first and then rounds, halves going up: 207.5 units make 208 pixels at 1x and 415 at 2x.
// A larger variant is therefore not always a multiple of the 1x file: 102.4 units make 102 pixels
// at 1x but 410 at 4x, not 408.
uint32_t pixels(double contentUnits, int scale) { return uint32_t(std::floor(contentUnits * scale + 0.5)); }

// Sizes may be fractional; pixels() turns them into the whole size of each variant.
struct Expected {
  const char* asset;  // path under assets/
  double width;       // display size in content units
  double height;
};

// Every image the screens load, at the display size they show it at.
const Expected kImages[] = {
    {"Backgrounds/MainMenu.png", 640, 1386},
    {"Backgrounds/ChapterSelect.png", 640, 1386},
    {"Backgrounds/MysticForest.png", 640, 1386},
    {"Backgrounds/Castle.png", 640, 1386},
    {"Backgrounds/Swamp.png", 640, 1386},
    {"Backgrounds/Sky.png", 640, 1386},  // behind the sky rooms
    {"images/moonandclouds.png", 282, 207.5},
    {"images/MainMenuZubText.png", 301, 257},
    {"images/MainMenuBox.png", 171, 159},
    {"images/mainMenuPlayButton.png", 100, 50},
    {"images/creditsButton.png", 40, 40},
    {"images/closeButton.png", 40, 40},
    {"images/soundOn.png", 125, 30},
    {"images/soundOff.png", 133, 30},
    {"images/QUORVA_Logo.png", 415, 190},
    {"images/creditsText.png", 495, 190},
    {"images/ChapterSelectMysticForestButton.png", 195, 221},
    {"images/ChapterSelectCastleButton.png", 195, 220},
    {"images/ChapterSelectSwampButton.png", 195, 220},
    {"images/ChapterSelectComingSoonButton.png", 195, 222},
    {"images/ChapterSelectComingSoonButtonOver.png", 195, 222},
    {"images/ChapterSelectBackButton.png", 171, 90},
    {"images/zub@2x.png", 87, 172},
    {"images/ForestIcon.png", 219, 162},
    {"images/CastleIcon.png", 219, 162},
    {"images/SwampIcon.png", 219, 162},
    {"images/ComingSoonIcon.png", 219, 162},
    {"images/LevelSelectUnlockedLevel.png", 86, 87},
    {"images/LevelSelectLockedLevel.png", 86, 87},
    {"images/LevelSelectNoStar.png", 32, 32},
    {"images/LevelSelectStar.png", 32, 32},
    {"images/LevelSelectBackButton.png", 100, 60},
    {"images/mask.png", 640, 1000},
    {"images/MFmenuBox.png", 83, 45},
    {"images/MFSmoke.png", 112, 108.8},
    {"images/WinAward-Screen.png", 640, 350},
    {"images/GG1.png", 640, 143},
    {"images/GG2.png", 640, 143},
    {"images/GG3.png", 640, 143},
    {"images/GG4.png", 640, 143},
    {"images/GG5.png", 640, 143},
    {"images/GG6.png", 640, 143},
    {"images/GG7.png", 640, 143},
    {"images/GG8.png", 640, 143},
    {"images/GG9.png", 640, 143},
    {"images/GG10.png", 640, 143},
    {"images/GG11.png", 640, 143},
    {"images/LevelCompleteText.png", 256, 32},
    {"images/FailedText.png", 409.6, 102.4},
    {"images/Award.png", 256, 256},
    {"images/NoAward.png", 256, 256},
    {"images/Passed.png", 415.5, 375},
    {"images/HelpButton.png", 64, 124},
    {"images/SoundOnButton.png", 66, 124},
    {"images/SoundOffButton.png", 66, 124},
    {"images/MenuButton.png", 63, 123},
    {"images/RestartButton.png", 87, 124},
    {"images/NextButton.png", 124, 124},
    {"images/ResumeButton.png", 93, 124},
    {"images/HelpCloseButton.png", 75, 95},
    {"images/PauseScreen.png", 640, 667},
    {"images/Text.png", 536, 241},
    {"images/GrumIntroGrum.png", 486, 607},
    {"images/GrumIntroMonsters.png", 633, 557},
    {"images/HelpScreen.png", 640, 960},
    {"images/HelpJumpScreen.png", 640, 960},
    {"images/HelpScreen2.png", 640, 960},
    {"images/HelpScreen2-1.png", 512, 512},
    {"images/HelpScreen4-1.png", 512, 512},
    {"images/HelpScreenBlueOrb.png", 512, 512},
    {"images/HelpScreenRedOrb.png", 512, 512},
    {"images/HelpScreenYellowOrb.png", 512, 512},
    {"navBar.png", 640, 40},
    {"emitters/texture.png", 64, 64},
    // The boss of the boss rooms (Published/BossAnimations.tsj).
    {"images/Boss1.png", 128, 128},
    {"images/Boss2.png", 128, 128},
    {"images/Boss3.png", 128, 128},
    {"images/Boss4.png", 128, 128},
    {"images/Boss5.png", 128, 128},
    {"images/Boss6.png", 128, 128},
    {"images/Boss7.png", 128, 128},
    {"images/Boss8.png", 128, 128},
    {"images/Boss9.png", 128, 128},
    {"images/Boss10.png", 128, 128},
    {"images/Boss11.png", 128, 128},
    {"images/Boss12.png", 128, 128},
};

// The suffix goes into the file name and the number multiplies the display size, so the two must
// agree. The 1x file carries no suffix.
const std::pair<const char*, int> kScales[] = {{"", 1}, {"@2x", 2}, {"@4x", 4}};

nlohmann::json loadManifest() {
  const std::string text = readFile(repo() / "art/images.manifest.json");
  // With exceptions off, a missing or malformed manifest gives a discarded value, which is not an
  // object. The tests then fail on their first assertion with a message instead of throwing here.
  return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

TEST(Images, EveryImageExistsAtEachScaleWithItsPixelSizeAsEightBitRgbOrRgba) {
  for (const auto& img : kImages) {
    for (const auto& [suffix, scale] : kScales) {
      const fs::path file = repo() / "assets" / variantPath(img.asset, suffix);
      SCOPED_TRACE(file.string());
      // A missing file ends the whole test, while a wrong size or format is only noted and the
      // loop goes on to the next image.
      ASSERT_TRUE(fs::exists(file)) << "missing baked image; run `make art`";
      const PngHeader png = pngHeader(file);
      EXPECT_EQ(png.width, pixels(img.width, scale));
      EXPECT_EQ(png.height, pixels(img.height, scale));
      // 8-bit RGB or RGBA only: every loader reads these alike, masks included.
      EXPECT_EQ(png.bitDepth, 8);
      EXPECT_TRUE(png.colourType == 2 || png.colourType == 6) << "colour type " << png.colourType;
    }
  }
}

TEST(Images, ManifestCoversEveryImageAndEachSourceIsUnchangedSinceBaking) {
  const auto manifest = loadManifest();
  ASSERT_TRUE(manifest.is_object() && manifest.contains("images")) << "art/images.manifest.json is missing or broken";
  for (const auto& img : kImages) {
    SCOPED_TRACE(img.asset);
    // Has to come before the lookup below: on a const json object, operator[] with an absent key
    // is undefined behaviour.
    ASSERT_TRUE(manifest["images"].contains(img.asset)) << "not baked by tools/art/bake_images.py";
    const auto& entry = manifest["images"][img.asset];
    const fs::path source = repo() / entry.value("source", std::string());
    // An entry without a source leaves just the repository directory as the path. That exists but
    // is not a regular file, so it fails here.
    ASSERT_TRUE(fs::is_regular_file(source)) << "source " << source << " is missing";
    // A source that can't be hashed counts as an empty digest, which doesn't match a recorded one.
    EXPECT_EQ(content::sha256File(source).value_or(""), entry.value("sha256", std::string()))
        << source << " changed since it was baked; run `make art`";
  }
}

// Checks both ways: each recorded module must still be there with the same digest, and each image
// module now in tools/art must be among those recorded. The second half catches a new module,
// which the first can't see.
TEST(Images, GeneratorCodeIsUnchangedSinceBaking) {
  const auto manifest = loadManifest();
  ASSERT_TRUE(manifest.is_object() && manifest.contains("generators"));
  std::set<std::string> recorded;
  for (const auto& [path, digest] : manifest["generators"].items()) {
    // The paths are collected here for the directory scan at the end of the test.
    recorded.insert(path);
    SCOPED_TRACE(path);
    ASSERT_TRUE(fs::is_regular_file(repo() / path)) << "generator module is gone; run `make art`";
    EXPECT_EQ(content::sha256File(repo() / path).value_or(""), digest.get<std::string>())
        << "generator changed since the images were baked; run `make art`";
  }
  // The baker and every image module ("images_*.py") must have taken part in the last bake.
  EXPECT_TRUE(recorded.count("tools/art/bake_images.py"));
  for (const auto& entry : fs::directory_iterator(repo() / "tools/art")) {
    const std::string name = entry.path().filename().string();
    // rfind with position 0 can match only at the start, which makes this a test for the prefix.
    if (entry.path().extension() == ".py" && name.rfind("images_", 0) == 0) {
      EXPECT_TRUE(recorded.count("tools/art/" + name)) << name << " is new since the last bake; run `make art`";
    }
  }
}

}  // namespace
