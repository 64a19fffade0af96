// SDL events into engine input: the mouse as touch 0 in content coordinates on resized
// and high-DPI windows, fingers with their own ids, key names, the fullscreen keys, and a
// (virtual) game controller plugged in, pressed, moved and unplugged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/shapes.h"
#include "sdl/input_mapper.h"
#include "sdl/sdl_fixture.h"

using eng::sdl::InputMapper;
using eng::sdl::SurfaceSize;

namespace {

// Feeds hand-made SDL events to the mapper and records what the engine then delivers. The helpers
// fill in raw events, the listeners store touches as they come and the other events as short
// strings, and the tests call the engine's step before they read the records.
class InputMapperTest : public testing_support::SdlTest {
protected:
    // The mapper gets a callback rather than a size, so it sees whatever the size field holds at
    // the moment it asks.
    InputMapperTest() : mapper([this] { return size; }) {
        // A rectangle is placed by its centre, so this one reaches 50000 units to each side of the
        // origin. It has to be far larger than the content, because clicks in the side bars land
        // outside it, at x -160 for instance.
        auto catcher = eng::newRect(nullptr, 0, 0, 100000, 100000);
        catcher->touchListener = [this](eng::TouchEvent& t) {
            touches.push_back(t);
            return true;
        };
        // The tests compare these strings exactly, so the word order here is part of their
        // expectations. Axis values go through to_string and therefore carry six decimals, as in
        // "leftX 1.000000 gamepad".
        e().key.add([this](const eng::KeyEvent& k) { keys.push_back(k.keyName + " " + k.phase + " " + k.device->type); });
        e().axis.add([this](const eng::AxisEvent& a) {
            axes.push_back(a.axisType + " " + std::to_string(a.normalizedValue) + " " + a.device->type);
        });
        e().inputDevice.add([this](const eng::InputDeviceEvent& d) {
            devices.push_back(d.device->type + " " + d.connectionState);
        });
    }
    // Takes the size in points first and in pixels second. The field must change before the event
    // is handled, since the event carries no size here and the mapper has to ask for it.
    void setSize(int pw, int ph, int xw, int xh) {
        size = SurfaceSize{pw, ph, xw, xh};
        SDL_Event ev{};
        ev.type = SDL_WINDOWEVENT;
        ev.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        mapper.handle(ev);
    }
    InputMapper::Action mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event ev{};
        ev.type = type;
        // SDL_Event is a union, and motion and button events keep their coordinates in different
        // members, so the type decides which one to fill.
        if (type == SDL_MOUSEMOTION) {
            ev.motion.which = which;
            ev.motion.x = x;
            ev.motion.y = y;
        } else {
            ev.button.which = which;
            ev.button.button = SDL_BUTTON_LEFT;
            ev.button.x = x;
            ev.button.y = y;
        }
        return mapper.handle(ev);
    }
    InputMapper::Action keyEvent(Uint32 type, SDL_Keycode k, Uint16 mod = 0, Uint8 repeat = 0) {
        SDL_Event ev{};
        ev.type = type;
        ev.key.keysym.sym = k;
        ev.key.keysym.mod = mod;
        ev.key.repeat = repeat;
        return mapper.handle(ev);
    }
    // SDL gives finger positions as fractions of the window, not in points: 0.25, 0.25 on the 640
    // x 960 window is 160, 240.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event ev{};
        ev.type = type;
        ev.tfinger.touchId = 1;
        ev.tfinger.fingerId = id;
        ev.tfinger.x = x;
        ev.tfinger.y = y;
        mapper.handle(ev);
    }

    // Declared ahead of the mapper so that it is already initialised when the mapper, whose
    // callback reads it, is constructed.
    SurfaceSize size{640, 960, 640, 960};
    InputMapper mapper;
    std::vector<eng::TouchEvent> touches;
    std::vector<std::string> keys, axes, devices;
};

// The 640 x 960 content is scaled to fit and centred. In a 960 x 960 window the scale is 1 and 160
// pixels are left over on each side, so a mouse at 160 is content x 0. In the high-DPI case 480
// points span 960 pixels, so 80 points are 160 pixels and again content x 0.
TEST_F(InputMapperTest, MouseIsTouchZeroInContentCoordinates) {
    struct Case {
        SurfaceSize size;
        int mx, my;
        double cx, cy;
        const char* what;
    };
    const Case cases[] = {
        {{640, 960, 640, 960}, 320, 480, 320, 480, "content-sized window"},
        {{960, 960, 960, 960}, 160, 0, 0, 0, "wide window: the content starts after the left bar"},
        {{960, 960, 960, 960}, 0, 480, -160, 480, "a click in the bar lies left of the content"},
        {{960, 960, 960, 960}, 800, 960, 640, 960, "bottom-right corner of the content"},
        {{640, 1280, 640, 1280}, 0, 160, 0, 0, "tall window: bars above and below"},
        {{320, 480, 320, 480}, 160, 240, 320, 480, "half-size window"},
        {{480, 480, 960, 960}, 80, 0, 0, 0, "high-DPI window: mouse in points, drawing in pixels"},
    };
    for (const Case& c : cases) {
        setSize(c.size.pointWidth, c.size.pointHeight, c.size.pixelWidth, c.size.pixelHeight);
        touches.clear();
        mouse(SDL_MOUSEBUTTONDOWN, c.mx, c.my);
        mouse(SDL_MOUSEBUTTONUP, c.mx, c.my);
        // Press and release are both handed in before a single step, and both must come out, in
        // order.
        e().step();
        ASSERT_EQ(touches.size(), 2u) << c.what;
        EXPECT_EQ(touches[0].phase, eng::Phase::Began);
        EXPECT_EQ(touches[1].phase, eng::Phase::Ended);
        EXPECT_EQ(touches[0].id, 0);
        EXPECT_NEAR(touches[0].x, c.cx, 1e-9) << c.what;
        EXPECT_NEAR(touches[0].y, c.cy, 1e-9) << c.what;
        // The engine took the new size in the same frame: its resize came first.
        EXPECT_EQ(e().screen.pixelWidth(), c.size.pixelWidth) << c.what;
    }
}

// A window that reports its size again (a browser does, right after making it) is not
// resized: the game lays its screens out again on every resize.
TEST_F(InputMapperTest, OnlyANewDrawableSizeIsAResize) {
    int resizes = 0;
    e().resize.add([&] { ++resizes; });
    // Reports the size the screen already has, which must not count as a resize.
    setSize(e().screen.pixelWidth(), e().screen.pixelHeight(), e().screen.pixelWidth(), e().screen.pixelHeight());
    e().step();
    EXPECT_EQ(resizes, 0);
    setSize(360, 780, 1080, 2340);
    // The repeat within the same frame adds nothing, so the count below is 1.
    setSize(360, 780, 1080, 2340);
    e().step();
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(e().screen.pixelHeight(), 2340);
    // Back and forth within one frame ends at the last size.
    setSize(640, 960, 640, 960);
    // Each of the two sizes differs from the one before it, so two resizes join the one already
    // counted and make 3, although the frame ends at the size it began with.
    setSize(360, 780, 1080, 2340);
    e().step();
    EXPECT_EQ(resizes, 3);
    EXPECT_EQ(e().screen.pixelHeight(), 2340);
}

TEST_F(InputMapperTest, DragMovesOnlyWhileHeldAndMadeUpMouseEventsAreIgnored) {
    mouse(SDL_MOUSEMOTION, 10, 10);  // hovering: no touch
    mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    mouse(SDL_MOUSEMOTION, 120, 130);
    mouse(SDL_MOUSEBUTTONUP, 120, 130);
    // SDL's mouse events made from a finger would otherwise act a second time.
    mouse(SDL_MOUSEBUTTONDOWN, 300, 300, SDL_TOUCH_MOUSEID);
    mouse(SDL_MOUSEBUTTONUP, 300, 300, SDL_TOUCH_MOUSEID);
    e().step();
    // Seven events leave three touches: the press, the move while held, and the release. The hover
    // and the pair marked as coming from a finger add none.
    ASSERT_EQ(touches.size(), 3u);
    EXPECT_EQ(touches[1].phase, eng::Phase::Moved);
    EXPECT_DOUBLE_EQ(touches[1].x, 120);
    // The start position stays where the press was, at 100, while x has moved on to 120.
    EXPECT_DOUBLE_EQ(touches[2].xStart, 100);
}

// SDL's finger ids can be any number, so the mapper hands out small ones from 1 up, 0 being the
// mouse. When finger 77 lifts, its id 1 is free again and goes to finger 9, while finger 12345
// keeps 2.
TEST_F(InputMapperTest, FingersGetTheirOwnIds) {
    finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 12345, 0.25f, 0.25f);
    finger(SDL_FINGERUP, 77, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 9, 0.75f, 0.75f);  // takes the freed id
    e().step();
    ASSERT_EQ(touches.size(), 4u);
    EXPECT_EQ(touches[0].id, 1);
    EXPECT_EQ(touches[1].id, 2);
    EXPECT_EQ(touches[2].id, 1);
    EXPECT_EQ(touches[3].id, 1);
    EXPECT_DOUBLE_EQ(touches[1].x, 160);
    EXPECT_DOUBLE_EQ(touches[1].y, 240);
}

TEST_F(InputMapperTest, KeysCarryTheGameNames) {
    const std::pair<SDL_Keycode, const char*> cases[] = {
        {SDLK_LEFT, "left"},    {SDLK_RIGHT, "right"},          {SDLK_UP, "up"},          {SDLK_DOWN, "down"},
        {SDLK_SPACE, "space"},  {SDLK_RETURN, "enter"},         {SDLK_KP_ENTER, "numPadEnter"},
        {SDLK_ESCAPE, "escape"}, {SDLK_AC_BACK, "back"},        {SDLK_a, "a"},
    };
    for (const auto& [code, name] : cases) {
        // Cleared for each key, so the exact comparison below also proves that the repeat left no
        // third entry.
        keys.clear();
        keyEvent(SDL_KEYDOWN, code);
        keyEvent(SDL_KEYDOWN, code, 0, 1);  // auto-repeat: dropped
        keyEvent(SDL_KEYUP, code);
        e().step();
        EXPECT_EQ(keys, (std::vector<std::string>{std::string(name) + " down keyboard", std::string(name) + " up keyboard"}));
    }
    keys.clear();
    // The mapper answers with an action for the window's owner instead of passing the key on. The
    // release of Alt+Enter asks for nothing and is swallowed too, otherwise the game would get an
    // "enter up" without its "down".
    EXPECT_EQ(keyEvent(SDL_KEYDOWN, SDLK_F11), InputMapper::Action::ToggleFullscreen);
    EXPECT_EQ(keyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT), InputMapper::Action::ToggleFullscreen);
    EXPECT_EQ(keyEvent(SDL_KEYUP, SDLK_RETURN, KMOD_LALT), InputMapper::Action::None);
    e().step();
    EXPECT_TRUE(keys.empty()) << "the fullscreen keys do not reach the game";
}

/// The game-controller subsystem, for a virtual pad.
struct ControllerSubsystem {
    ControllerSubsystem() { ok = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }
    ~ControllerSubsystem() {
        // SDL counts subsystem starts, so a quit may only match a start that succeeded.
        if (ok) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    bool ok;
};

TEST_F(InputMapperTest, GameControllerHotPlugButtonsAxesAndDpad) {
    ControllerSubsystem sub;
    ASSERT_TRUE(sub.ok) << SDL_GetError();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // With as many axes and buttons as SDL's controller enums have, the SDL_CONTROLLER constants
    // can serve directly as the virtual pad's axis and button numbers.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test Pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    // The order matters: the update turns the virtual pad's state into SDL events, the loop hands
    // them to the mapper, and the step delivers them to the listeners.
    auto pump = [&] {
        SDL_JoystickUpdate();
        SDL_PumpEvents();
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) mapper.handle(ev);
        e().step();
    };
    pump();
    EXPECT_EQ(devices, (std::vector<std::string>{"gamepad connected"}));
    // SDL finds a joystick by instance id only once it is open, so this must follow the first
    // pump, in which the mapper handles the connection.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(pad, nullptr);

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 1);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    // The raw range is uneven, -32768 to 32767, yet both ends must come out as exactly -1 and 1.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, -32768);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    pump();
    // The release needs a pump of its own. Set before the previous one, it would just overwrite
    // the pressed state and no press would be reported.
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1);
    pump();
    // Looks for an entry anywhere in the list, so the checks below do not depend on the order of
    // events within a pump.
    auto has = [](const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    };
    EXPECT_TRUE(has(keys, "buttonA down gamepad"));
    EXPECT_TRUE(has(keys, "buttonA up gamepad"));
    EXPECT_TRUE(has(keys, "menu down gamepad"));
    EXPECT_TRUE(has(axes, "leftX 1.000000 gamepad"));
    EXPECT_TRUE(has(axes, "rightY -1.000000 gamepad"));
    // The d-pad moves the hat axes, full deflection on press and back to 0 on release.
    EXPECT_TRUE(has(axes, "hatX -1.000000 gamepad"));
    EXPECT_TRUE(has(axes, "hatX 0.000000 gamepad"));
    EXPECT_TRUE(has(axes, "hatY 1.000000 gamepad"));
    // The d-pad must not also arrive as an arrow key, or one press would act twice.
    EXPECT_FALSE(has(keys, "left down gamepad"));

    SDL_JoystickDetachVirtual(index);
    pump();
    EXPECT_EQ(devices, (std::vector<std::string>{"gamepad connected", "gamepad disconnected"}));
}

}  // namespace
