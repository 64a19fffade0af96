// The sky room and the boss room: their documents, what they do without a clock or with
// the carried one, the room portal, the goals, the entrance of the boss room, the orbs
// picked in level 24, re-entering a room through its own gateway, and what is left for
// delays that fire after a room has gone.
#include <limits>

#include "app/startup.h"
#include "core/engine.h"
#include "libs/controller.h"
#include "libs/databox.h"
#include "libs/sounds.h"
#include "play/play_fixture.h"
#include "libs/scene_names.h"

namespace play_testing {
namespace {

using Layout = zub::EndLevelPopup::Layout;
// Stands for a room entered without a clock; an ordinary number of seconds would be a time to
// count down from.
constexpr double kInf = std::numeric_limits<double>::infinity();

class Rooms : public PlayTest {
protected:
    // The default orb list mixes a one and a zero and is shorter than the boss room's, so a room
    // that filled in or reset the list would be noticed.
    zub::PlayScene& sky(const std::string& chapter = "M", int level = 1) {
        return enterRoom("skyRoom", chapter, {level, kInf, {1, 0}});
    }
    zub::PlayScene& boss(const std::string& chapter, double timeLeft, std::vector<int> orbLeft = {1, 1, 1}) {
        return enterRoom("bossRoom", chapter, {24, timeLeft, std::move(orbLeft)});
    }
    Layout layout() { return play().playState().endLevelPopup->layout(); }
    // Counts smoke images among the direct children of the scene's view. Children of another type
    // give null in the cast and are passed over; images nested deeper are not counted.
    int smokes() {
        int n = 0;
        for (const auto& c : play().view().children())
            if (auto* i = dynamic_cast<eng::Image*>(c.get()); i && i->path() == "images/MFSmoke.png") ++n;
        return n;
    }
};

// The room's document is named after the chapter and level it was entered from, followed by -2:
// chapter C with level 5 gives C5-2.
TEST_F(Rooms, TheSkyRoomPlaysTheLevelsRoomDocumentWithoutClock) {
    auto& s = sky("C", 5);
    ASSERT_TRUE(s.isPlayable());
    EXPECT_EQ(s.playState().levelRoot->path(), "levels/C5-2.json");
    EXPECT_FALSE(s.playState().clock.clockText);
    EXPECT_FALSE(s.playState().PauseButton);
    EXPECT_TRUE(std::isinf(s.secondsLeft()));
    EXPECT_TRUE(s.playState().jumpObject.empty());
    EXPECT_TRUE(s.playState().zub.orbObject.empty());
    EXPECT_FALSE(s.playState().zub.MFOrbBox);
    EXPECT_EQ(s.playState().orbLeft, (std::vector<int>{1, 0})) << "kept as carried";
    ASSERT_TRUE(s.playState().demo);
    EXPECT_EQ(s.playState().demo->uniqueName(), "hint") << "the rooms' drag hint is tagged INTRO";
    settle();
    // Checks after each of 1200 frames rather than once at the end, so an alert that shows briefly
    // and hides again still fails the test.
    for (int i = 0; i < 60 * 20; ++i) {
        frames(1);
        ASSERT_FALSE(s.playState().zub.SwampAlert->isVisible) << "the alert never shows in the sky room";
    }
    EXPECT_EQ(layout(), Layout::None);
}

// Follows one trip through the portal in two chapters: contact, the wait while Zub still flies,
// then the perching on the base below the exit.
TEST_F(Rooms, TheRoomPortalSetsZubDownOnTheBaseUnderItsExit) {
    for (const char* chapter : {"M", "F"}) {
        SCOPED_TRACE(chapter);
        auto& s = sky(chapter);
        settle();
        const NodeRef exit = node("portalExit2"), base = node("portalExitBase2");
        // The position is copied because the portal moves the exit node down as it hides it; the
        // checks below need the place where it stood before.
        const double exitX = exit->x, exitY = exit->y;
        // Launching by hand first puts the launch's own push and start point into the values saved
        // below, so that the later comparisons show only what the portal adds.
        dragZubTo(s.playState().zub.node->x, s.playState().zub.node->y - 1);
        const double lx = s.playState().state.launchX, ly = s.playState().state.launchY;
        const std::size_t pushesBefore = pushes().size();
        touchNode("portalEntry2");
        EXPECT_TRUE(s.world().bodyOf(*node("portalEntry2")).isSensor());
        EXPECT_EQ(s.playState().state.currentPortalExit, exit);
        EXPECT_TRUE(exit->isVisible);
        // The portal acts 100 ms after the contact and the perching takes 10 ms more. At 80 ms Zub
        // must still be flying; the next 34 ms bring the total to 114, just past both steps.
        ms(80);
        EXPECT_TRUE(s.playState().state.isLaunched) << "Zub flies on until the perching";
        ms(34);  // 110 ms after the contact and more
        EXPECT_FALSE(exit->isVisible) << "hidden in every chapter";
        EXPECT_DOUBLE_EQ(exit->y, exitY + exit->height() + 50);
        EXPECT_EQ(s.playState().state.lastPerch, base);
        EXPECT_DOUBLE_EQ(s.playState().zub.node->x, exitX);
        EXPECT_DOUBLE_EQ(s.playState().zub.node->y, exitY + 20);
        EXPECT_TRUE(s.playState().zub.tempJoint);
        EXPECT_TRUE(s.playState().zub.node->touchListener);
        EXPECT_EQ(pushes().size(), pushesBefore) << "no force";
        EXPECT_DOUBLE_EQ(s.playState().state.launchX, lx);
        EXPECT_DOUBLE_EQ(s.playState().state.launchY, ly);
        EXPECT_GE(smokes(), 1);
    }
}

// A win in the sky room ends with a popup that leads back to the level, and must leave the store
// untouched.
TEST_F(Rooms, TheSkyGoalShowsTheReturnLayoutAndWritesNothing) {
    auto& s = sky();
    settle();
    // Taken after the room has been entered and Zub has settled, so that the comparison covers
    // only what the goal does. It holds the whole table, so a changed record of another level
    // would show up too.
    const nlohmann::json before = zub::databox().tableJson();
    touchNode("goal");
    EXPECT_TRUE(consoleHas(" You WIN !! "));
    EXPECT_TRUE(s.playState().state.isLevelOver);
    ms(1010);
    EXPECT_EQ(layout(), Layout::Return);
    EXPECT_TRUE(s.world().isPaused());
    EXPECT_FALSE(s.playState().zub.trail->isEmitting());
    EXPECT_EQ(zub::databox().tableJson(), before) << "the sky room reads and writes no level record";
    // Restart from the room's popup re-enters the level scene through the reload scene.
    ms(300);  // the popup has slid in
    // The button's place is worked out only now, because during the slide the popup was still
    // moving and a tap there would miss.
    const eng::Vec2 at = s.playState().endLevelPopup->restart->localToContent(0, 0);
    e().touch.tap(at.x, at.y);
    frames(2);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().scene, "reload_game");
    EXPECT_EQ(zub::levelOf(entries.back().params)->level, 1);
}

// Runs the same gateway trip with an endless and a finite clock, and expects a new scene object
// that carries on with the same level, orbs and remaining time.
TEST_F(Rooms, ARoomsGatewayReEntersTheSameRoom) {
    struct Case {
        const char* scene;
        int level;
        double timeLeft;
    };
    for (const Case c : {Case{"skyRoom", 1, kInf}, Case{"bossRoom", 24, 30}}) {
        SCOPED_TRACE(c.scene);
        auto& s = enterRoom(c.scene, "M", {c.level, c.timeLeft, {1, 0, 1}});
        settle();
        touchNode("gateway");
        EXPECT_TRUE(s.playState().state.isLevelOver);
        EXPECT_FALSE(s.world().isPaused()) << "the rooms let Zub fly on";
        // A NodeRef doesn't keep its node alive; it turns empty when the node is destroyed, which
        // is how the test sees that the old level has gone.
        const NodeRef oldRoot = s.playState().levelRoot;
        const double left = s.secondsLeft();
        // Waits just over a second, so that the delay after the contact has run out and the slide
        // has begun but not finished. The 820 ms further down then cover the rest of the slide.
        ms(1020);
        EXPECT_TRUE(e().scenes().isTransitioning());
        EXPECT_FALSE(oldRoot) << "a room's level goes before the slide";
        ms(820);
        auto& again = play();
        EXPECT_NE(&again, &s);
        EXPECT_EQ(e().scenes().currentSceneName(), c.scene);
        EXPECT_EQ(again.playState().levelId, c.level);
        EXPECT_EQ(again.playState().orbLeft, (std::vector<int>{1, 0, 1}));
        if (std::isinf(c.timeLeft)) {
            EXPECT_TRUE(std::isinf(again.playState().timeLeft));
        } else {
            // The old clock keeps running during the second before the slide. If 28 seconds were
            // left at the contact, about 27 should arrive, and anything from 26 to 28 is accepted.
            EXPECT_NEAR(again.playState().timeLeft, left - 1, 1) << "the clock ran on for the second";
        }
        EXPECT_TRUE(again.isPlayable());
        EXPECT_FALSE(again.playState().state.isLevelOver);
        settle();
        EXPECT_FALSE(again.playState().state.isLaunched);
    }
}

// Separates the two records of an orb: picking one removes its node, while the list carried from
// level 24 stays the same and decides what the room shows when it is entered again.
TEST_F(Rooms, AnOrbPickedInTheBossRoomLeavesTheCarriedListAsItWas) {
    auto& s = boss("M", 30, {1, 0, 1});
    settle();
    // The carried list 1, 0, 1 takes away the second orb, so two of three remain and index 0 is
    // the blue one.
    ASSERT_EQ(s.playState().zub.orbObject.size(), 2u);
    const NodeRef blue = s.playState().zub.orbObject[0];
    ASSERT_TRUE(blue);
    const eng::Vec2 at = blue->localToContent(0, 0);
    e().touch.tap(at.x, at.y);
    EXPECT_FALSE(blue) << "picked";
    EXPECT_EQ(s.playState().orbLeft, (std::vector<int>{1, 0, 1})) << "the room never changes orbLeft";
    // Through the room's own gateway the room comes back with the orbs of level 24 only.
    touchNode("gateway");
    ms(1020 + 820);
    auto& again = play();
    ASSERT_NE(&again, &s);
    EXPECT_EQ(again.playState().orbLeft, (std::vector<int>{1, 0, 1}));
    EXPECT_TRUE(again.playState().levelRoot->findByName("MFblueOrb")) << "picked in the room, not in level 24";
    EXPECT_FALSE(again.playState().levelRoot->findByName("MFredOrb"));
}

// A new scene is entered on each pass and must start without a hook, so the key goes unhandled
// first. Once a hook is set, the same key must reach it exactly once, with the showing scene as
// its argument.
TEST_F(Rooms, TheBackKeyHookReachesEveryPlayScene) {
    for (const char* scene : {"game", "skyRoom", "bossRoom"}) {
        SCOPED_TRACE(scene);
        zub::PlayScene& s = std::string(scene) == "game" ? enterLevel("M", 1)
                            : std::string(scene) == "skyRoom" ? sky("M", 1)
                                                               : boss("M", 30);
        EXPECT_FALSE(zub::handleBackKey({"back", "down", nullptr})) << "no hook: the platform's default";
        int calls = 0;
        s.gotoPreviousScene = std::function<void(zub::GameScene&)>([&](zub::GameScene& hooked) {
            EXPECT_EQ(&hooked, &s);
            ++calls;
        });
        EXPECT_TRUE(zub::handleBackKey({"back", "down", nullptr}));
        EXPECT_EQ(calls, 1);
    }
}

// Starts several delayed actions and then leaves the room before they are due. Their callbacks
// must cope with a level, a Zub and a trail that no longer exist.
TEST_F(Rooms, DelaysThatFireAfterTheRoomHasGoneFindNothing) {
    for (const char* scene : {"skyRoom", "bossRoom"}) {
        SCOPED_TRACE(scene);
        auto& s = enterRoom(scene, "M", {std::string(scene) == "skyRoom" ? 1 : 24, 30, {1, 1, 1}});
        settle();
        if (std::string(scene) == "skyRoom") touchNode("portalEntry1");  // 100 ms portal
        placeZub(560, 420);
        s.smokeShow();                  // 650 ms smoke
        // Clears the pending flag so that an earlier send back can't keep the check on the next
        // line from starting one of its own.
        zub::PlayArrange::state(s).isSendBackPending = false;
        s.endLevelCheck();              // may start an 800 ms send back
        touchNode("dead1");             // 1000 ms death
        e().scenes().gotoScene("levelselect", {eng::Effect::CrossFade, 333, {}});
        // One frame is enough for the room to drop its nodes, while the 333 ms cross-fade is still
        // under way. This is why the emptied references can be read through s here.
        frames(1);  // the room's before-hide ran
        EXPECT_FALSE(s.playState().levelRoot);
        EXPECT_FALSE(s.playState().zub.node);
        EXPECT_FALSE(s.playState().zub.trail);
        // Longer than the cross-fade and the longest of the delays, 1000 ms, so that whatever was
        // still waiting has had its turn.
        ms(2000);
        EXPECT_EQ(e().scenes().currentSceneName(), "levelselect");
        EXPECT_FALSE((zub::sounds().playCount("sendBack") > 0));
    }
}

// The clock already runs while the room slides in. It enters with 17, one tick within the first
// second gives 16, and sixteen more seconds bring it to 00, after which the failure popup follows.
TEST_F(Rooms, TheBossRoomCarriesTheClock) {
    auto& s = [&]() -> zub::PlayScene& {
        e().scenes().gotoScene("levelselect");
        frames(1);
        zub::databox().set("currentScene", "M");
        e().scenes().gotoScene("bossRoom", {eng::Effect::SlideLeft, 800, zub::RoomParams{24, 17, {1, 1, 1}}});
        frames(1);
        // The scene is fetched by name and not through play(), because one frame into an 800 ms
        // slide the room need not be the current scene yet.
        return *dynamic_cast<zub::PlayScene*>(e().scenes().getScene("bossRoom"));
    }();
    ASSERT_TRUE(s.playState().clock.clockText);
    EXPECT_EQ(s.playState().clock.clockText->text(), "17") << "as the room slides in";
    ms(990);
    EXPECT_EQ(s.playState().clock.clockText->text(), "16");
    EXPECT_EQ(e().scenes().currentSceneName(), "bossRoom");
    ms(16000);
    EXPECT_EQ(s.playState().clock.clockText->text(), "00");
    settle();
    ms(510);
    EXPECT_EQ(s.playState().endLevelPopup->layout(), Layout::Failure);
}

// With nothing left to count, the room makes no countdown timer at all, yet the loss must still
// arrive by way of its own short delay.
TEST_F(Rooms, ACarriedTimeOfZeroLosesAtTheFirstTick) {
    auto& s = boss("M", 0);
    ASSERT_TRUE(s.playState().clock.clockText);
    EXPECT_EQ(s.playState().clock.clockText->text(), "00");
    EXPECT_FALSE(s.playState().clock.countDownTimer) << "no tick ever comes";
    ms(510);
    EXPECT_EQ(layout(), Layout::Failure);
}

// Position in the carried list decides which orb goes: in 1, 0, 1 the second entry is zero, so the
// red orb is removed and the line printed counts from one, orbLeft2. A list that is too short
// leaves the orbs it doesn't mention in place.
TEST_F(Rooms, OrbsPickedInLevel24AreGoneFromTheBossRoom) {
    struct Case {
        std::vector<int> carried;
        std::vector<bool> kept;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{1, 0, 1}, {true, false, true}, {"orbLeft2 = 0"}},
        {{0, 0, 1}, {false, false, true}, {"orbLeft1 = 0", "orbLeft2 = 0"}},
        {{1, 1}, {true, true, true}, {}},
        {{1, 1, 1, 0}, {true, true, true}, {"orbLeft4 = 0"}},  // beyond the room's orbs: nothing goes
        {{0, 0, 0}, {false, false, false}, {"orbLeft1 = 0", "orbLeft2 = 0", "orbLeft3 = 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "carried " << testing::PrintToString(c.carried));
        // The cases share one console, so lines printed by the case before would otherwise be
        // counted again.
        e().console.clear();
        auto& s = boss("M", 30, c.carried);
        const char* names[] = {"MFblueOrb", "MFredOrb", "MFyellowOrb"};
        for (int i = 0; i < 3; ++i) {
            NodeRef orb = s.playState().levelRoot->findByName(names[i]);
            EXPECT_EQ(static_cast<bool>(orb), c.kept[static_cast<std::size_t>(i)]) << names[i];
        }
        std::vector<std::string> printed;
        // Searching backwards from position 0 can only match at the start of the line, which makes
        // this a test for the prefix. The lines are kept in the order they were printed, and that
        // order is compared as well.
        for (const auto& l : e().console.lines())
            if (l.text.rfind("orbLeft", 0) == 0) printed.push_back(l.text);
        EXPECT_EQ(printed, c.lines);
        EXPECT_EQ(s.playState().orbLeft, c.carried) << "the room never changes orbLeft";
        settle();
        EXPECT_TRUE(s.playState().zub.MFOrbBox->isVisible) << "the box floats above Zub, even empty";
        for (const NodeRef& orb : s.playState().zub.orbObject) EXPECT_TRUE(orb->isVisible);
    }
}

// Traces the arrival over two frames: enterRoom() has run the first, with one puff where Zub
// waited, and the next adds a second puff at the landing place.
TEST_F(Rooms, ZubArrivesWithTwoPuffsOfSmokeOnTheButtomWall) {
    auto& s = boss("M", 30);
    const NodeRef marker = node("destination"), floor = node("buttomWall");
    EXPECT_FALSE(marker->isVisible);
    // The marker is hidden and moved down, but its x still tells where Zub lands, as the check
    // after the next frame shows.
    EXPECT_DOUBLE_EQ(marker->y, 900 + marker->height() + 40);
    EXPECT_TRUE(s.playState().zub.node->isVisible);
    EXPECT_TRUE(s.playState().zub.MFblueRing->isVisible);
    EXPECT_EQ(smokes(), 1) << "where Zub waited, hidden";
    EXPECT_EQ(s.playState().state.lastPerch, floor);
    EXPECT_FALSE(s.playState().state.isLaunched);
    frames(1);
    EXPECT_EQ(smokes(), 2);
    EXPECT_DOUBLE_EQ(s.playState().zub.node->x, marker->x);
    // Zub stands 30 above the perch line, which is the wall's y less its height. A wall at y 900
    // with a height of 40 would give 860, and Zub at 830.
    EXPECT_DOUBLE_EQ(s.playState().zub.node->y, perchLine(floor) - 30);
    EXPECT_EQ(s.playState().zub.node->sequence(), "wait");
    // The room's own markers count the launches; the first plays "first_launch".
    ASSERT_EQ(s.playState().jumpObject.size(), 2u);
    // A long upward drag makes a real launch, which uses up one of the two markers; the console
    // line reports the one that is left.
    dragZubTo(s.playState().zub.node->x, s.playState().zub.node->y - 300);
    EXPECT_TRUE((zub::sounds().playCount("first_launch") > 0));
    EXPECT_EQ(s.playState().jumpObject.size(), 1u);
    EXPECT_TRUE(consoleHas(" #jumpObject = 1"));
}

// Covers the outcome of winning level 24 by chapter. A better time replaces the stored best, as 20
// does over 0, while 25 against a best of 30 leaves 30. The first record of the following chapter
// is created as 0 if there is none, and an existing 33 is kept.
TEST_F(Rooms, TheBossGoalFinishesLevel24) {
    struct Case {
        const char* chapter;
        int left;
        std::optional<int> best;
        std::optional<int> nextBefore;  ///< the first record of the next chapter before
        Layout layout;
        int stored;
        bool stamp;
        const char* created;
    };
    const Case cases[] = {
        {"M", 20, 0, std::nullopt, Layout::Completion, 20, false, "C1"},
        {"M", 20, 0, 33, Layout::Completion, 20, false, "C1"},
        {"S", 27, 0, std::nullopt, Layout::Award, 27, true, ""},
        {"C", 36, 0, std::nullopt, Layout::Award, 36, false, "S1"},
        {"M", 25, 30, std::nullopt, Layout::Completion, 30, false, "C1"},  // no new best: nothing stored
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chapter << " with " << c.left);
        // Cases run one after another on the same store, so records created by an earlier one must
        // go before a new one is checked.
        for (const char* key : {"C1", "S1", "F1"}) zub::databox().remove(key);
        const std::string next = std::string(c.chapter) == "M" ? "C1" : "S1";
        if (c.nextBefore) zub::databox().set(next, *c.nextBefore);
        // The best time is read without a test for a value, so a case added to the table must give
        // one.
        zub::databox().set(std::string(c.chapter) + "24", *c.best);
        auto& s = boss(c.chapter, 40);
        settle();
        touchNode("goal");
        EXPECT_TRUE(consoleHas(" You WIN !! "));
        // The score is taken from the clock only when the popup comes, about a second after the
        // contact. Pausing the clock before setting it makes the result exact; a running clock
        // could lose a tick in between.
        zub::PlayArrange::clock(s).pause();
        zub::PlayArrange::clock(s).secondsLeft = c.left;
        ms(1010);
        EXPECT_EQ(layout(), c.layout);
        EXPECT_EQ(zub::databox().getNumber(std::string(c.chapter) + "24", -1), c.stored);
        EXPECT_EQ(static_cast<bool>(s.playState().endLevelPopup->passed), c.stamp);
        if (c.stamp) {
            EXPECT_FALSE(s.playState().endLevelPopup->next->isVisible);
        }
        if (*c.created) {
            // The fallback of -1 tells a missing record from one that was created with 0.
            EXPECT_EQ(zub::databox().getNumber(c.created, -1), c.nextBefore.value_or(0));
        }
        if (std::string(c.chapter) == "S") {
            EXPECT_FALSE(zub::databox().has("S1") || zub::databox().has("F1"));
        }
        EXPECT_FALSE(s.playState().zub.trail->isEmitting());
        e().console.clear();
    }
}

// Goes through pause and resume, then pauses again and leaves by the menu. The world runs again as
// soon as resume is tapped, but the waiting flag and the button list are only cleared later,
// within the 510 ms.
TEST_F(Rooms, TheBossRoomsPauseHandshakePrintsTheResumeAndClearsTheButtons) {
    auto& s = boss("M", 30);
    settle();
    ASSERT_TRUE(s.playState().PauseButton);
    e().touch.tap(580, 40);
    EXPECT_TRUE(s.playState().state.waitingForResume);
    EXPECT_TRUE(s.world().isPaused());
    // Engine time goes on while the world is paused, so the sidebar can finish moving before its
    // button's position is read.
    ms(400);
    const eng::Vec2 at = s.playState().sidebar->resume->localToContent(0, 0);
    e().touch.tap(at.x, at.y);
    EXPECT_TRUE(s.world().isRunning());
    ms(510);
    EXPECT_FALSE(s.playState().state.waitingForResume);
    EXPECT_EQ(consoleCount("true"), 1);
    EXPECT_DOUBLE_EQ(s.playState().clock.clockText->alpha, 1);
    EXPECT_TRUE(zub::controller().visualButtons.empty()) << "250 ms after the hide the list is cleared";
    // Menu from the pause panel: the trail emitter goes with everything else.
    const eng::Ref<eng::DisplayObject> trail = s.playState().zub.trail->node();
    e().touch.tap(580, 40);
    ms(400);
    const eng::Vec2 menu = s.playState().sidebar->menu->localToContent(0, 0);
    e().touch.tap(menu.x, menu.y);
    frames(2);
    EXPECT_FALSE(trail);
}

// Checks the award time for level 24 in three chapters. The list has one entry per level, so level
// 24 is at index 23, and the size is asserted first so that a shorter list ends the test before
// that index is read.
TEST_F(Rooms, TheBossRoomsAwardColumnFollowsTheChapter) {
    struct Case {
        const char* chapter;
        int at24;
    };
    for (const Case c : {Case{"M", 38}, Case{"C", 35}, Case{"S", 26}}) {
        SCOPED_TRACE(c.chapter);
        auto& s = boss(c.chapter, 30);
        ASSERT_EQ(s.playState().awardTimes.size(), 24u);
        EXPECT_EQ(s.playState().awardTimes[23], c.at24);
        EXPECT_EQ(zub::databox().getNumber(std::string(c.chapter) + "24", -1), 0) << "created at creation";
    }
}

}  // namespace
}  // namespace play_testing
