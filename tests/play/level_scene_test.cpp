// The level scene "game": what an entry sets up, the clock, the panels that halt a first
// play, the pause button and the resume handshake, documents that cannot be played, the
// hand-over at the gateway and leaving in the middle of a flight.
#include <cmath>

#include "core/engine.h"
#include "game.h"
#include "libs/databox.h"
#include "libs/eachframe.h"
#include "libs/sounds.h"
#include "play/play_fixture.h"

namespace play_testing {
namespace {

// Enters levels through the fixture and moves simulated time on with ms() and frames(), then
// compares the scene with the stored marks, the timers and the physics world. A halt stops two
// things, the physics world and the countdown, and they come back separately: the world at once,
// the countdown when a watch notices the release within half a second. The tests therefore check
// the two apart. References to a scene hold until it is left; what must be checked after that is
// copied into handles first.
class LevelScene : public PlayTest {
protected:
    // The cast to a reference throws std::bad_cast when the current scene is not the level scene,
    // for instance in a room.
    zub::Game& game() { return dynamic_cast<zub::Game&>(play()); }
    bool countdownPaused() { return e().timers.isPaused(play().playState().clock.countDownTimer); }
};

TEST_F(LevelScene, EntryCreatesTheLevelRecordOnlyWhenAbsent) {
    zub::databox().remove("C12");
    enterLevel("C", 12);
    // The default of -1 tells a missing record from a stored 0, which is what a new record holds.
    EXPECT_EQ(zub::databox().getNumber("C12", -1), 0);
    EXPECT_EQ(play().playState().awardTimes.size(), 24u);
    // Index 11 belongs to level 12, as the list starts with level 1.
    EXPECT_EQ(play().playState().awardTimes[11], 30) << "the C column";
    zub::databox().set("C12", 31);
    enterLevel("C", 12);
    // The second entry must leave the stored 31 alone; writing 0 again would wipe out the player's
    // result.
    EXPECT_EQ(zub::databox().getNumber("C12", -1), 31);
    enterLevel("F", 1);
    EXPECT_EQ(play().playState().awardTimes, std::vector<int>{35});
}

TEST_F(LevelScene, TheClockCountsDownFrom42) {
    EXPECT_EQ(zub::formatClock(42), "42");
    EXPECT_EQ(zub::formatClock(9), "09");
    EXPECT_EQ(zub::formatClock(0), "00");
    auto& s = enterLevel("M", 1);
    ASSERT_TRUE(s.playState().clock.clockText);
    EXPECT_EQ(s.playState().clock.clockText->text(), "42");
    EXPECT_DOUBLE_EQ(s.playState().clock.clockText->x, 570);
    EXPECT_DOUBLE_EQ(s.playState().clock.clockText->y, 40);
    EXPECT_EQ(s.playState().clock.clockText->parent(), &e().root()) << "drawn above every scene view";
    ms(1000);
    EXPECT_EQ(s.playState().clock.clockText->text(), "41");
    // A touch that slides onto Zub leaves it launched without a body: no loss, no send
    // back, so the clock can be watched down to its end.
    const eng::Vec2 at = toContent(s.playState().zub.node->x, s.playState().zub.node->y);
    // The touch begins 100 units beside Zub and then moves onto it, since a touch that begins on
    // Zub would be a real drag and launch it.
    e().touch.dispatch({eng::Phase::Began, at.x + 100, at.y});
    e().touch.dispatch({eng::Phase::Moved, at.x, at.y});
    // One second has passed already, so 32 more leave 42 - 33 = 9, shown with its leading zero.
    // The 9 seconds after that reach "00", and 5 more must not go below it.
    ms(32000);
    EXPECT_EQ(s.playState().clock.clockText->text(), "09");
    ms(9000);
    EXPECT_EQ(s.playState().clock.clockText->text(), "00");
    ms(5000);
    EXPECT_EQ(s.playState().clock.clockText->text(), "00");
    EXPECT_DOUBLE_EQ(s.secondsLeft(), 0);
    EXPECT_FALSE(e().timers.isActive(s.playState().clock.countDownTimer)) << "42 ticks in all";
}

TEST_F(LevelScene, WallsGatewayCloudsAndMusic) {
    // The inset has to be set before the entry, because the walls are laid out then. With 44 at
    // the top, the side walls are centred at 480 + 44 = 524.
    e().screen.setSafeAreaInsets(44, 0, 0, 0);
    enterLevel("M", 1);
    EXPECT_DOUBLE_EQ(node("topWall")->y, 44);
    for (const char* side : {"leftWall", "rightWall"}) {
        EXPECT_DOUBLE_EQ(node(side)->height(), 1400);
        EXPECT_DOUBLE_EQ(node(side)->y, 480 + 44);
    }
    EXPECT_EQ(zub::sounds().currentStream(), "sounds/Background.mp3");
    const NodeRef gate = node("gateway"), big = node("MFbigCloud"), small = node("MFsmallCloud");
    // The starting heights are kept because the clouds drift upward during the whole test.
    const double bigY = big->y, smallY = small->y;
    // Samples the gateway's opacity at each of 480 frames, 8 seconds, and keeps the lowest, so the
    // check does not depend on where in the blink the test happens to look.
    double lowest = 1;
    for (int i = 0; i < 60 * 8; ++i) {
        frames(1);
        lowest = std::min(lowest, gate->alpha);
    }
    EXPECT_LT(lowest, 0.5) << "the gateway blinks";
    // With the 8 seconds above this makes 50 seconds, after which both clouds have faded out.
    ms(42000);
    EXPECT_NEAR(big->alpha, 0, 1e-9);
    EXPECT_NEAR(small->alpha, 0, 1e-9);
    EXPECT_LE(big->y, bigY - 1);
    EXPECT_GE(big->y, bigY - 250);
    EXPECT_LE(small->y, smallY - 1);
}

TEST_F(LevelScene, MusicFollowsTheChapterAndTheSoundSwitch) {
    struct Case {
        const char* chapter;
        bool soundOn;
        const char* stream;
    };
    const Case cases[] = {
        {"M", true, "sounds/Background.mp3"},
        {"F", true, "sounds/SwampBackground.mp3"},
        {"S", true, "sounds/SwampBackground.mp3"},
        {"M", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chapter << (c.soundOn ? " on" : " off"));
        // Stops the music of the previous case, so that a stream found after the entry was started
        // by that entry, and silence with the sound off is not left to chance.
        zub::sounds().stop();
        zub::sounds().isSoundOn = c.soundOn;  // the panels copy the switch into the store
        zub::databox().set("isSoundOn", c.soundOn);
        enterLevel(c.chapter, 1);
        EXPECT_EQ(zub::sounds().currentStream(), c.stream);
    }
}

TEST_F(LevelScene, AFirstPlayStartsHaltedUnderTheIntro) {
    // Clearing the mark makes this a first play; once it is set, the intro does not halt the
    // level.
    zub::databox().set("isIntroShown", false);
    auto& s = enterLevel("M", 1);
    ASSERT_TRUE(game().introPanel());
    EXPECT_TRUE(game().introPanel()->isVisible);
    EXPECT_TRUE(s.playState().state.waitingForResume);
    EXPECT_TRUE(s.world().isPaused());
    EXPECT_TRUE(countdownPaused());
    EXPECT_DOUBLE_EQ(s.playState().clock.clockText->alpha, 0);
    EXPECT_FALSE(zub::databox().getBool("isResume"));
    // The intro ends between 6400 and 6520 ms, so the world is still paused here and runs after
    // the next step.
    ms(6400);
    EXPECT_TRUE(s.world().isPaused());
    EXPECT_EQ(s.playState().clock.clockText->text(), "42");
    ms(120);  // the intro has ended
    EXPECT_TRUE(s.world().isRunning()) << "the intro restarts the physics world itself";
    EXPECT_TRUE(zub::databox().getBool("isIntroShown"));
    // The moment of release, or at most a few frames after it. The loop below gives up after 600
    // ms, so a countdown that never resumes fails the test instead of hanging it.
    const double released = e().clock.nowMs();
    while (countdownPaused() && e().clock.nowMs() - released < 600) frames(1);
    EXPECT_FALSE(countdownPaused());
    // 500 ms is the longest wait for the watch, and 17 ms allows for one frame at 60 per second.
    EXPECT_LE(e().clock.nowMs() - released, 500 + 17) << "the watch resumes the countdown";
    EXPECT_DOUBLE_EQ(s.playState().clock.clockText->alpha, 1);
    EXPECT_FALSE(s.playState().state.waitingForResume);
}

TEST_F(LevelScene, HelpPanelsOnTheFirstPlayOfTheLevelsThatBringSomethingNew) {
    struct Case {
        const char* chapter;
        int level;
        bool markSet;
        bool help;
    };
    // M3 is played with and without its mark, to show that the mark alone decides. M2 and F1 have
    // no help panel even on a first play.
    const Case cases[] = {
        {"M", 3, false, true}, {"M", 3, true, false}, {"M", 6, false, true}, {"M", 10, false, true},
        {"C", 1, false, true}, {"S", 1, false, true}, {"M", 2, false, false}, {"F", 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chapter << c.level << (c.markSet ? " seen" : ""));
        // The mark is the chapter, the level and "helpScreen" joined, as in "M3helpScreen".
        const std::string mark = std::string(c.chapter) + std::to_string(c.level) + "helpScreen";
        if (c.markSet) zub::databox().set(mark, true);
        else zub::databox().remove(mark);
        auto& s = enterLevel(c.chapter, c.level);
        EXPECT_EQ(static_cast<bool>(game().helpPanel()), c.help);
        EXPECT_EQ(s.playState().state.waitingForResume, c.help);
        EXPECT_EQ(s.world().isPaused(), c.help);
        if (c.help) {
            EXPECT_DOUBLE_EQ(s.playState().clock.clockText->alpha, 0);
            // The panel has set its mark by 3600 ms. The further 500 ms give the watch time to
            // resume the countdown.
            ms(3600);
            EXPECT_TRUE(zub::databox().getBool(mark));
            ms(500);
            EXPECT_FALSE(countdownPaused());
        }
    }
}

TEST_F(LevelScene, PauseAndResumeHandshake) {
    auto& s = enterLevel("M", 1);
    settle();
    ASSERT_TRUE(s.playState().PauseButton);
    EXPECT_DOUBLE_EQ(s.playState().PauseButton->x, 580);
    EXPECT_DOUBLE_EQ(s.playState().PauseButton->width(), 83);
    EXPECT_GT(s.view().indexOf(s.playState().sidebar.get()), s.view().indexOf(s.playState().levelRoot.get())) << "the panel lies above the level";
    // The check after the tap expects false, so the pause button has to clear this old value
    // itself. Otherwise it could pass for a release the player never gave.
    zub::databox().set("isResume", true);  // left over from an earlier visit
    e().touch.tap(580, 40);
    EXPECT_TRUE((zub::sounds().playCount("pause") > 0));
    EXPECT_TRUE(s.playState().sidebar->isVisible);
    EXPECT_TRUE(s.playState().state.waitingForResume);
    EXPECT_TRUE(s.world().isPaused());
    EXPECT_TRUE(countdownPaused());
    EXPECT_FALSE(zub::databox().getBool("isResume"));
    EXPECT_DOUBLE_EQ(s.playState().clock.clockText->alpha, 1) << "the clock stays in sight";
    // Three seconds under the pause must not cost a tick.
    ms(3000);
    EXPECT_EQ(s.playState().clock.clockText->text(), "42");
    // The button lies inside the sidebar, so its centre is converted to content coordinates, which
    // tap() takes.
    const eng::Vec2 resume = s.playState().sidebar->resume->localToContent(0, 0);
    e().touch.tap(resume.x, resume.y);
    EXPECT_TRUE(s.world().isRunning()) << "the physics runs at once";
    EXPECT_TRUE(countdownPaused()) << "the countdown waits for the watch";
    const double released = e().clock.nowMs();
    while (countdownPaused() && e().clock.nowMs() - released < 600) frames(1);
    EXPECT_LE(e().clock.nowMs() - released, 500 + 17);
    EXPECT_FALSE(s.playState().state.waitingForResume);
    EXPECT_FALSE(consoleHas("true")) << "only the boss room prints the handshake";
}

TEST_F(LevelScene, ADocumentThatCannotBePlayedLeadsBackToTheLevelSelect) {
    struct Case {
        const char* chapter;
        int level;
    };
    // M9 is not JSON, M8 lacks "MFblueRing", M4 does not exist.
    for (const Case c : {Case{"M", 9}, Case{"M", 8}, Case{"M", 4}}) {
        SCOPED_TRACE(testing::Message() << c.chapter << c.level);
        // Emptied so that the single entry expected below is the one the failed load leads to.
        entries.clear();
        zub::databox().set("currentScene", c.chapter);
        e().scenes().gotoScene("game", {eng::Effect::None, 0, c.level});
        // Capturing starts before the frame that loads the document and has to end before the next
        // case, because googletest allows one capture of stderr at a time.
        testing::internal::CaptureStderr();
        frames(1);
        ms(400);
        const std::string err = testing::internal::GetCapturedStderr();
        // The message must name the document, so that whoever edits the levels can find the broken
        // one.
        EXPECT_NE(err.find("levels/M" + std::to_string(c.level) + ".json"), std::string::npos) << err;
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].scene, "levelselect");
        EXPECT_EQ(e().scenes().currentSceneName(), "levelselect");
        EXPECT_TRUE(e().console.lines().empty()) << "nothing on the console";
    }
}

// Builds its own engine without the play fixture, so that no "levelselect" scene is registered and
// the fallback has to go one step further.
TEST(LevelSceneAlone, WithoutALevelSelectABrokenDocumentLeadsToTheMainMenu) {
    eng::EngineConfig config;
    config.resourceRoot = playResourceRoot();
    config.documentsDir = std::filesystem::temp_directory_path();
    config.echoConsole = false;
    eng::Engine engine(config);
    eng::audio::Player audio;
    // Held in an optional so that the test can end it by hand. It must exist before databox() is
    // used below.
    std::optional<zub::Context> context(std::in_place);
    zub::databox().set("currentScene", "M");
    std::vector<std::string> seen;
    struct Menu : eng::Scene {
        // A local struct cannot capture the test's variables, so the list of entries is handed
        // over through this pointer, which must be set before the scene is shown.
        std::vector<std::string>* seen = nullptr;
        void willShow(const eng::SceneParams&) override { seen->push_back(sceneName()); }
    };
    engine.scenes().registerScene("game", [] { return std::make_unique<zub::Game>(); });
    engine.scenes().registerScene("mainMenu", [&seen] {
        auto m = std::make_unique<Menu>();
        m->seen = &seen;
        return m;
    });
    engine.scenes().gotoScene("game", {eng::Effect::None, 0, 9});
    testing::internal::CaptureStderr();
    engine.advanceMs(400);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(seen, std::vector<std::string>{"mainMenu"});
    // The scenes are shut down while the context still exists, as they use the sounds and the
    // databox it provides. Swapping these two lines would leave them without it.
    engine.scenes().shutdown();
    context.reset();
}

TEST_F(LevelScene, LeavingMidFlightCleansUpEverything) {
    auto& s = enterLevel("M", 1);
    settle();
    dragZubTo(s.playState().zub.node->x + 100, s.playState().zub.node->y - 300);
    frames(5);
    // These handles are taken in mid-flight, since `s` may no longer be used once the scene has
    // gone. They turn false when their objects are destroyed.
    const NodeRef zubNode = s.playState().zub.node;
    const eng::Ref<eng::DisplayObject> trail = s.playState().zub.trail->node();
    const eng::Ref<eng::Text> clock = s.playState().clock.clockText;
    const eng::Ref<eng::Button> pause = s.playState().PauseButton;
    const eng::TimerHandle countdown = s.playState().clock.countDownTimer, watch = s.playState().endLevelWatch.timer();
    ASSERT_TRUE(zubNode && trail && clock && pause);
    // Counted while the trail still follows Zub, so that the smaller number afterwards shows the
    // follower was taken off.
    const std::size_t followers = zub::eachframe().size();
    e().scenes().gotoScene("levelselect", {eng::Effect::CrossFade, 333, {}});
    ms(400);
    EXPECT_EQ(e().scenes().currentSceneName(), "levelselect");
    EXPECT_FALSE(zubNode);
    EXPECT_FALSE(trail);
    EXPECT_FALSE(clock) << "the clock above the views goes too";
    EXPECT_FALSE(pause);
    EXPECT_FALSE(e().timers.isActive(countdown));
    EXPECT_FALSE(e().timers.isActive(watch));
    EXPECT_LT(zub::eachframe().size(), followers) << "the follower is gone";
    // The clock hangs on the root and not in the scene's view, so removing the view alone would
    // leave it on the screen.
    for (const auto& child : e().root().children())
        EXPECT_FALSE(dynamic_cast<eng::Text*>(child.get())) << "nothing of the level above the scene views";
    // Gives any timer or transition left behind time to fire into the scene that has gone, before
    // a new one is entered.
    ms(2000);
    // Entering again starts afresh.
    auto& again = enterLevel("M", 1);
    EXPECT_TRUE(again.playState().state.isFirstLaunch);
    EXPECT_EQ(again.playState().state.greenCount, 0);
    EXPECT_EQ(again.playState().jumpObject.size(), 3u);
}

TEST_F(LevelScene, TheGatewayHandsOverToTheRoomASecondLater) {
    struct Case {
        int level;
        const char* room;
    };
    for (const Case c : {Case{1, "skyRoom"}, Case{24, "bossRoom"}}) {
        SCOPED_TRACE(c.room);
        auto& s = enterLevel("M", c.level);
        settle();
        // Taking the orb at index 1 turns its entry to 0 and leaves the others at 1, an uneven
        // pattern that shows the order survives the hand-over.
        s.pickOrb(s.playState().zub.orbObject[1], 1);  // the red orb: orbLeft 1, 0, 1
        touchNode("gateway");
        EXPECT_TRUE(s.playState().state.isLevelOver);
        EXPECT_TRUE(s.world().isPaused());
        const NodeRef zubNode = s.playState().zub.node;
        // The hand-over comes after one second: at 900 ms the level is still whole, at 900 + 120 =
        // 1020 ms it is being replaced.
        ms(900);
        EXPECT_EQ(e().scenes().currentSceneName(), "game");
        EXPECT_TRUE(zubNode);
        // Read now because the level scene is discarded with the hand-over. The room must start
        // with exactly this value.
        const double left = s.secondsLeft();
        ms(120);
        EXPECT_FALSE(zubNode) << "Zub, the trail, the clock and the pause button go at the hand-over";
        EXPECT_TRUE(e().scenes().isTransitioning());
        // Long enough for the slide to end, after which the room is the current scene and play()
        // returns it.
        ms(820);
        ASSERT_EQ(e().scenes().currentSceneName(), c.room);
        auto& room = play();
        EXPECT_EQ(room.playState().levelId, c.level);
        EXPECT_DOUBLE_EQ(room.playState().timeLeft, left);
        EXPECT_EQ(room.playState().orbLeft, (std::vector<int>{1, 0, 1}));
        EXPECT_FALSE(e().scenes().getScene("game")) << "the level scene is discarded";
    }
}

}  // namespace
}  // namespace play_testing
