// The whole first chapter in one sitting, as a new player meets it: from the splash and
// the main menu through the intro, the help panels and all 24 levels, each won with its
// stored solution and left through its popup's Next, to the boss room's goal, which
// finishes the chapter and opens the next one.
#include <gtest/gtest.h>

#include "app/autoplay.h"
#include "app/context.h"
#include "app/startup.h"
#include "audio/player.h"
#include "e2e/new_player.h"
#include "libs/databox.h"

namespace {

TEST(ChapterAutoplay, ANewPlayerCanPlayTheMysticForestFromTheMenuToTheBossRoom) {
    eng::Engine engine{testing_support::newPlayerConfig("zub-chapter-autoplay")};
    eng::audio::Player audio;
    zub::Context context;
    zub::startup();
    int status = -1;
    zub::startAutoplay({.onFinished = [&status](int s) { status = s; }});
    // Twenty minutes of game time is far more than the chapter needs.
    for (int frame = 0; frame < 60 * 60 * 20 && !zub::autoplayFinished(); ++frame) engine.step();

    ASSERT_TRUE(zub::autoplayFinished()) << "the autoplay never ended";
    const auto& levels = zub::autoplayLevels();
    for (const auto& level : levels) EXPECT_TRUE(level.won) << level.code << ": " << level.note;
    EXPECT_EQ(status, 0);
    ASSERT_EQ(levels.size(), 24u);
    for (int n = 1; n <= 24; ++n) EXPECT_GT(zub::databox().getNumber("M" + std::to_string(n)), 0) << "M" << n;
    // The first play showed the intro and the three help panels, and the boss room's
    // goal opened the next chapter.
    EXPECT_TRUE(zub::databox().getBool("isIntroShown"));
    for (const char* mark : {"M3helpScreen", "M6helpScreen", "M10helpScreen"}) EXPECT_TRUE(zub::databox().getBool(mark));
    EXPECT_TRUE(zub::databox().has("C1"));
    engine.scenes().shutdown();
}

}  // namespace
