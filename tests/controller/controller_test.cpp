/*
 * Drives button selection by keyboard, gamepad and remote: events are dispatched into a test
 * engine, and the selected button, the presses and the panel lists are checked afterwards. A
 * device has to be adopted by an event before the controller is active. Adoption and setting a
 * list may come in either order, and both lead to the first visible button being selected. From
 * there, direction keys and fully deflected axes move the selection, and an action key presses it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/context.h"
#include "core/button.h"
#include "core/shapes.h"
#include "engine/engine_fixture.h"
#include "libs/controller.h"

using testing_support::EngineTest;
using zub::Controller;

// The engine in the base class and the context are both built before the constructor body asks for
// the controller. Tests pass the same two device pointers throughout, so later events come from
// the device that was adopted.
class ControllerTest : public EngineTest {
protected:
    ControllerTest() : keyboard(std::make_shared<eng::InputDevice>(eng::InputDevice{"keyboard", "kb", 1, true})),
                       pad(std::make_shared<eng::InputDevice>(eng::InputDevice{"gamepad", "pad", 2, true})) {
        zub::controller();  // loaded at start-up, before any input
    }

    // The callback is wrapped only when one is given, so an empty std::function is never called.
    // It is copied into the button, but what it captures by reference must outlive the presses.
    Controller::ButtonRef button(double x, double y, std::function<void()> act = {}, bool visible = true) {
        eng::ButtonDef d;
        d.width = 60;
        d.height = 40;
        if (act) d.onRelease = [act](eng::Button&) { act(); };
        auto b = eng::newButton(nullptr, d, x, y);
        b->isVisible = visible;
        return b;
    }
    // Phase "up" lets a test adopt the keyboard without moving the selection or pressing a button.
    void key(const std::string& name, eng::DevicePtr dev, const std::string& phase = "down") {
        e().dispatchKey(eng::KeyEvent{name, phase, dev});
    }
    void axis(const std::string& type, double v, eng::DevicePtr dev) { e().dispatchAxis(eng::AxisEvent{type, v, dev}); }
    Controller& c() { return zub::controller(); }

    zub::Context ctx;
    eng::DevicePtr keyboard, pad;
};

// Input still makes the controller active when it has no buttons, but a button outside the list
// cannot be selected.
TEST_F(ControllerTest, EmptyListSelectsAndPressesNothing) {
    key("right", keyboard);
    EXPECT_TRUE(c().isActive());
    auto stray = button(100, 100);
    c().selectVisualButton(stray);
    EXPECT_FALSE(c().activeVisualButton);
    key("enter", keyboard);
    axis("leftX", 1, pad);
    EXPECT_FALSE(c().activeVisualButton);
}

TEST_F(ControllerTest, NearestRowOrColumnRule) {
    std::vector<Controller::ButtonRef> row;
    for (double x : {-200.0, -100.0, 0.0, 100.0, 225.0}) row.push_back(button(320 + x, 400));
    auto hiddenTwin = button(320 - 100, 400, {}, false);
    // The twin shares its place with the visible button at -100 and goes in at index 1. So row[2]
    // is -100, row[3] is 0, row[4] is 100 and row[5] is 225.
    row.insert(row.begin() + 1, hiddenTwin);
    key("space", keyboard, "up");  // adopts the keyboard
    c().setVisualButtons(row);
    EXPECT_EQ(c().activeVisualButton, row[0]);  // the first visible one
    c().selectVisualButton(row[3]);             // the button at 0
    key("right", keyboard);
    EXPECT_EQ(c().activeVisualButton, row[4]);
    key("right", keyboard);
    EXPECT_EQ(c().activeVisualButton, row[5]);
    key("up", keyboard);
    key("down", keyboard);
    EXPECT_EQ(c().activeVisualButton, row[5]);
    // Four steps lead from 225 to -200; the fifth has nowhere to go and must not wrap round.
    for (int i = 0; i < 5; ++i) key("left", keyboard);
    EXPECT_EQ(c().activeVisualButton, row[0]);  // the hidden twin at -100 was never chosen
}

TEST_F(ControllerTest, AxesMoveOnlyAtFullDeflectionAndAdoptOnlyListedDevices) {
    auto mouseLike = std::make_shared<eng::InputDevice>(eng::InputDevice{"mouse", "m", 3, true});
    std::vector<Controller::ButtonRef> row = {button(100, 300), button(200, 300), button(300, 300)};
    c().setVisualButtons(row);
    axis("leftX", 1, mouseLike);
    EXPECT_FALSE(c().isActive());
    axis("leftX", 0.2, pad);  // adopts the gamepad and selects the first visible button
    EXPECT_TRUE(c().isActive());
    EXPECT_EQ(c().activeVisualButton, row[0]);
    axis("leftX", 1, pad);
    EXPECT_EQ(c().activeVisualButton, row[1]);
    // Just short of full deflection must not move the selection; only 1 or -1 does in this test.
    axis("leftX", 0.99, pad);
    EXPECT_EQ(c().activeVisualButton, row[1]);
    axis("leftX", -1, pad);
    EXPECT_EQ(c().activeVisualButton, row[0]);
    // Losing the adopted device ends the active state and clears the selection.
    e().dispatchDevice(eng::InputDeviceEvent{pad, "disconnected"});
    EXPECT_FALSE(c().isActive());
    EXPECT_FALSE(c().activeVisualButton);
}

TEST_F(ControllerTest, ActionPressesLikeAFingerAndPauseKeysOnlyReachTheHook) {
    int pressed = 0;
    std::vector<std::string> seen;
    // The hook gets motion and action keys as well as pause keys; a key without a kind arrives as
    // an empty optional, recorded as "none".
    c().onKey = [&](const std::string& k, const std::optional<std::string>& kind) {
        seen.push_back(k + ":" + kind.value_or("none"));
    };
    auto b = button(320, 480, [&] { ++pressed; });
    c().setVisualButtons({b});
    key("down", keyboard);  // first direction press selects the first visible button
    EXPECT_EQ(c().activeVisualButton, b);
    key("enter", keyboard);
    EXPECT_EQ(pressed, 1);
    key("escape", keyboard);
    key("menu", keyboard);
    key("f", keyboard);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(c().activeVisualButton, b);
    EXPECT_EQ(seen, (std::vector<std::string>{"down:motion", "enter:action", "escape:pause", "menu:pause", "f:none"}));
}

TEST_F(ControllerTest, SelectionEffectPulsesAndOutlineFollows) {
    auto b = button(200, 200);
    b->isRound = true;
    c().setVisualButtons({b});
    // Selection by number counts from 1, so this picks the only button.
    c().selectVisualButton(1);
    auto outline = c().selectionOutline();
    ASSERT_TRUE(outline);
    // The outline sits directly beneath its button in the same parent, so the button is drawn over
    // it.
    EXPECT_EQ(b->parent()->indexOf(outline.get()) + 1, b->parent()->indexOf(b.get()));
    EXPECT_NEAR(outline->width(), 1.2 * 60, 1e-9);  // a circle for round buttons
    ms(500);
    EXPECT_NEAR(b->xScale, 1.05, 1e-6);
    b->x = 260;
    frames(1);
    EXPECT_DOUBLE_EQ(outline->x, 260);
    c().deselectVisualButton();
    // The handle reads false once deselecting has removed the outline, and the button's pulsed
    // scale goes back to 1.
    EXPECT_FALSE(outline);
    EXPECT_DOUBLE_EQ(b->xScale, 1);
}

// Builds its own engine so that the platform is set before the context and the controller are
// first used. The same remote moves the selection by axis but not by arrow key.
TEST(ControllerTv, ArrowKeysDoNothingOnTvOS) {
    eng::EngineConfig cfg;
    cfg.echoConsole = false;
    eng::Engine e(cfg);
    e.device.platform = "tvOS";
    zub::Context ctx;
    eng::ButtonDef d;
    d.width = d.height = 40;
    auto a = eng::newButton(nullptr, d, 100, 100);
    auto b = eng::newButton(nullptr, d, 200, 100);
    auto remote = std::make_shared<eng::InputDevice>(eng::InputDevice{"directionalPad", "remote", 5, true});
    zub::controller().setVisualButtons({a, b});
    e.dispatchAxis(eng::AxisEvent{"x", 0.5, remote});  // adopts the remote, selects the first button
    EXPECT_EQ(zub::controller().activeVisualButton, a);
    e.dispatchKey(eng::KeyEvent{"right", "down", remote});
    EXPECT_EQ(zub::controller().activeVisualButton, a);
    e.dispatchAxis(eng::AxisEvent{"x", 1, remote});
    EXPECT_EQ(zub::controller().activeVisualButton, b);
}

// Panels lay their lists over the screen's; a panel's list goes when the panel pops it or
// when the panel itself is gone (its scene left with the panel open), and the list beneath
// comes back.
TEST_F(ControllerTest, PanelListsGoWithTheirPanels) {
    key("space", keyboard, "up");  // adopts the keyboard
    auto screenButton = button(100, 100);
    c().setVisualButtons({screenButton});
    auto popup = eng::newGroup(nullptr);
    auto deck = eng::newGroup(nullptr);
    auto popupButton = button(200, 200);
    auto deckButton = button(300, 300);

    c().pushVisualButtons({popupButton}, *popup);
    // Pushing again for the same panel must not stack a second list, or one pop would leave the
    // old list behind.
    c().pushVisualButtons({popupButton}, *popup);  // shown again: still one list
    EXPECT_EQ(c().panelListCount(), 1u);
    c().pushVisualButtons({deckButton}, *deck);
    EXPECT_EQ(c().activeVisualButton, deckButton);
    c().popVisualButtons(*deck);
    EXPECT_EQ(c().activeVisualButton, popupButton);

    c().pushVisualButtons({deckButton}, *deck);
    popup->removeSelf();  // the popup goes beneath the deck: the deck's list stays on top
    // Removing the popup leaves its list in place until this call. Two lists become one, and the
    // selection stays with the deck.
    c().dropGonePanels();
    EXPECT_EQ(c().panelListCount(), 1u);
    EXPECT_EQ(c().activeVisualButton, deckButton);
    const auto deckObject = deck.weak().lock();  // kept, so it can be named once removed
    deck->removeSelf();
    c().dropGonePanels();
    EXPECT_EQ(c().panelListCount(), 0u);
    // With no panel lists left, the screen's own list and its selected button are back.
    ASSERT_EQ(c().visualButtons.size(), 1u);
    EXPECT_EQ(c().activeVisualButton, screenButton);
    c().popVisualButtons(*deckObject);  // a panel without a list changes nothing
    EXPECT_EQ(c().activeVisualButton, screenButton);
}
