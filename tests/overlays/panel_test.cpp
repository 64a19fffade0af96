// What every panel button shares: it is round, for the controller's outline, and plays
// "click" when it is released.
#include "classes/panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "classes/end_level_popup.h"
#include "classes/sidebar.h"
#include "libs/databox.h"
#include "libs/sounds.h"
#include "mydata.h"
#include "overlays/overlay_fixture.h"

namespace {

using testing_support::OverlayTest;

// One button to press. It is described by a function, not held as a button, because the table
// below is a static built before any fixture exists; the view is handed in only when the test
// runs.
struct ClickCase {
    const char* name;
    std::function<eng::Ref<eng::Button>(eng::Group* view)> make;
};
/// Printed by its name in test listings, not as a dump of its bytes.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

// Shows a popup for level 5 with 20 seconds left. Callers in the table take one button and let the
// popup's handle go, so they count on the view to keep the popup alive.
eng::Ref<zub::EndLevelPopup> shownPopup(eng::Group* view) {
    zub::databox().set("currentScene", "M");
    auto popup = zub::newEndLevelPopup({.g = view, .levelId = 5});
    popup->show({false, 5, 20, 30});
    return popup;
}

eng::Ref<zub::Sidebar> shownSidebar(eng::Group* view) {
    auto bar = zub::newSidebar({.g = view, .levelId = 5});
    bar->show();
    return bar;
}

// Each name becomes the end of a test's name, so it must be unique and hold only letters, digits
// and underscores, as GoogleTest requires.
const ClickCase kClicks[] = {
    {"popupMenu", [](eng::Group* v) { return shownPopup(v)->menu; }},
    {"popupRestart", [](eng::Group* v) { return shownPopup(v)->restart; }},
    {"popupHelp", [](eng::Group* v) { return shownPopup(v)->help; }},
    {"popupNext", [](eng::Group* v) { return shownPopup(v)->next; }},
    {"popupSoundOn", [](eng::Group* v) { return shownPopup(v)->sound.on; }},
    {"sidebarMenu", [](eng::Group* v) { return shownSidebar(v)->menu; }},
    {"sidebarRestart", [](eng::Group* v) { return shownSidebar(v)->restart; }},
    {"sidebarResume", [](eng::Group* v) { return shownSidebar(v)->resume; }},
    {"sidebarHelp", [](eng::Group* v) { return shownSidebar(v)->help; }},
    {"deckClose",
     [](eng::Group*) {
         // The deck doesn't live in the scene's view, so this case ignores the group it is given
         // and opens the shared deck instead.
         zub::mydata().showDeck();
         return zub::mydata().s->closeButton();
     }},
};

class ClickTest : public OverlayTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTest, ReleasingAButtonPlaysClick) {
    auto button = GetParam().make(view());
    // Lets the panel finish sliding or fading in. tap() reads the button's position once, so the
    // button should be at rest by then.
    ms(300);
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isRound);
    // The sounds must start without a click, or the count after the tap would prove nothing.
    EXPECT_FALSE((zub::sounds().playCount("click") > 0));
    tap(button);
    EXPECT_TRUE((zub::sounds().playCount("click") > 0));
}

INSTANTIATE_TEST_SUITE_P(Buttons, ClickTest, ::testing::ValuesIn(kClicks),
                         [](const auto& info) { return std::string(info.param.name); });

// On a tall phone the panels' grounds stand on the lower edge of the screen, not of the
// content, whether the screen was that size when the panel was made or became it later.
TEST_F(OverlayTest, PanelGroundsStandOnTheLowerEdgeOfTheScreen) {
    // One panel ground to measure: the function shows the panel and returns the object that should
    // reach the screen's lower edge.
    struct Case {
        const char* name;
        std::function<eng::Ref<eng::DisplayObject>(eng::Group* view)> ground;
    };
    const Case cases[] = {
        {"popup background", [](eng::Group* v) { return eng::Ref<eng::DisplayObject>(shownPopup(v)->background); }},
        {"failure banner",
         [](eng::Group* v) {
             auto popup = zub::newEndLevelPopup({.g = v, .levelId = 5});
             // No time left and no level in the outcome; here the banner is the ground that gets
             // measured, not the popup's background.
             popup->show({false, {}, 0, {}});
             return eng::Ref<eng::DisplayObject>(popup->banner);
         }},
        {"pause background", [](eng::Group* v) { return eng::Ref<eng::DisplayObject>(shownSidebar(v)->background); }},
    };
    struct Screen {
        int w, h;
        bool resizedAfter;
    };
    // Every ground is tried at three screens, nine passes in all: the base size, a tall screen
    // from the start, and a tall screen that arrives after the panel is shown.
    for (const Case& c : cases) {
        for (const Screen sc : {Screen{640, 960, false}, Screen{1080, 2340, false}, Screen{1080, 2340, true}}) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << sc.w << " x " << sc.h
                                            << (sc.resizedAfter ? ", resized while shown" : ""));
            // Each pass starts from the base size, so that the size left by the pass before can't
            // leak in. For the resized case the panel is also made at this size.
            e().resizeWindow(640, 960);
            if (!sc.resizedAfter) e().resizeWindow(sc.w, sc.h);
            const eng::Ref<eng::DisplayObject> ground = c.ground(view());
            ms(300);
            if (sc.resizedAfter) e().resizeWindow(sc.w, sc.h);
            ASSERT_TRUE(ground);
            const eng::Bounds b = ground->contentBounds();
            // The check is made in window pixels, where the lower edge is simply the window's
            // height, 2340 on the tall screen. In content units that edge would first have to be
            // worked out from the scaling.
            EXPECT_NEAR(e().screen.contentToPixel(0, b.yMax).y, sc.h, 1e-6) << "on the screen's lower edge";
            EXPECT_NEAR(b.width(), 640, 1e-9);
        }
    }
}

}  // namespace
