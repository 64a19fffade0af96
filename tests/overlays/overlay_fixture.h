// A fresh engine, headless audio player and game context per test, a documents folder of
// its own (the store writes through to it), stand-in scenes named "levelselect" and "reload_game" that
// record how they were entered, and a host scene "game" whose view the panels live in.
#pragma once

#include <any>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/context.h"
#include "audio/player.h"
#include "core/button.h"
#include "core/engine.h"
#include "engine/engine_fixture.h"

namespace testing_support {

class OverlayTest : public EngineTest {
public:
    /// How a stand-in scene was entered.
    struct Entry {
        std::string scene;
        std::any params;
    };

protected:
    OverlayTest();
    ~OverlayTest() override;

    /// The host scene's view.
    eng::Group* view();
    /// A press and release at the centre of a button, as a finger would.
    void tap(const eng::Ref<eng::Button>& b);
    void tapAt(double x, double y);
    /// A horizontal drag from (x, y) by dx, in a few moves, then the release.
    void drag(double x, double y, double dx);
    /// A panel's button list is exactly `expected`, in order, and every button is round.
    static void expectButtons(const std::vector<eng::Ref<eng::Button>>& list,
                              const std::vector<eng::Ref<eng::Button>>& expected);
    /// The level number a recorded entry carried, or -1.
    static int levelOf(const Entry& entry);

    std::vector<Entry> entries;
    std::filesystem::path documents;
    /// A headless audio player: the sound manager mixes into it, and nothing is heard.
    eng::audio::Player audio;
    std::optional<zub::Context> context;
};

}  // namespace testing_support
