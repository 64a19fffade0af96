// Fixture for the menu scenes: a fresh engine and game context per test, the store in a
// folder of its own with the game's defaults, the game's scenes registered, and a small
// stand-in for the level scene "game" that records every entry (level number and the
// chapter stored at that moment). Touches go to button centres through touch dispatch.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/context.h"
#include "core/button.h"
#include "engine/engine_fixture.h"

namespace menus_testing {

/// What the stand-in level scene saw when it was entered.
struct GameEntry {
    int level = 0;         ///< the parameter of the entry
    int createdLevel = 0;  ///< the parameter the instance was created with
    std::string chapter;   ///< "currentScene" at the entry
    bool operator==(const GameEntry&) const = default;
};

/// One line per child of a group, bottom to top: its kind, file or text, centre and size,
/// e.g. "image Backgrounds/MainMenu.png (320, 480) 640 x 1386".
std::vector<std::string> layout(const eng::Group& group);
std::string describe(const eng::DisplayObject& object);

class MenuTest : public testing_support::EngineTest {
protected:
    MenuTest();
    ~MenuTest() override;

    /// A touch that begins and ends at the button's centre.
    void tap(const eng::Ref<eng::Button>& button);
    /// Runs frames until no scene change is queued or running (touches are blocked meanwhile).
    void settle();
    /// Goes to a scene without an effect and settles.
    void enter(const std::string& scene, eng::SceneParams params = {});
    std::string current();
    /// Effects now playing (the channels above the two music channels).
    int effectsPlaying();
    /// The current scene as S; a test that finds another scene ends with an exception.
    template <class S>
    S& scene() {
        auto* s = dynamic_cast<S*>(e().scenes().currentScene());
        if (!s) throw std::runtime_error("the current scene is \"" + current() + "\"");
        return *s;
    }

    /// Every entry into "game" so far, in order.
    std::vector<GameEntry> gameEntries;

private:
    zub::Context context_;
    std::filesystem::path documents_;
};

}  // namespace menus_testing
