// ShippedRun: the shipped game, headless, as the stored solutions play it: the real assets,
// a store where the intro and the help panels have been seen, the game started in one
// level, and the level's stored input script fed in frame by frame. The benchmarks step it
// themselves (so they can measure single frames) and may draw a frame with the software
// renderer at any moment. Solutions are read from assets/solutions as they are shipped.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/context.h"
#include "audio/player.h"
#include "core/engine.h"
#include "sdl/input_script.h"
#include "sdl/sdl_renderer.h"
#include "sdl/video_target.h"

namespace zub {
class PlayScene;
}

namespace bench_support {

const std::filesystem::path& assetsDir();

/// One stored solution: "M13" (its level) or "M13-2" (the level's sky room).
struct StoredSolution {
    std::string name;
    std::filesystem::path file;
    std::string levelCode;  ///< the level the run starts in ("M13")
};
/// Every stored solution of the shipped game, by name (only those named in the
/// comma-separated ZUB_BENCH_SOLUTIONS when it is set).
std::vector<StoredSolution> storedSolutions();
/// The stored solution of that name, whatever ZUB_BENCH_SOLUTIONS says; stops the
/// benchmark program when there is none.
StoredSolution storedSolution(const std::string& name);

class ShippedRun {
public:
    explicit ShippedRun(const StoredSolution& solution, int pixelWidth = 640, int pixelHeight = 960);
    ~ShippedRun();
    ShippedRun(const ShippedRun&) = delete;
    ShippedRun& operator=(const ShippedRun&) = delete;

    /// Posts the script's due input and steps one frame; false once the script has ended.
    bool step();
    /// Enters the level again (as Restart does) and plays the script again from its start.
    void replay();
    /// Draws the current frame and waits for the software renderer to finish it.
    void draw();
    /// The play scene showing now, or null (a panel, a scene change).
    zub::PlayScene* play();
    /// True while Zub flies: launched (its body made) and not perched again.
    bool inFlight();
    /// True while Zub's body touches another (a perch, an orb, a wall): a contact event.
    bool zubTouches();
    int frame() const { return frame_; }

    eng::Engine& engine() { return *engine_; }
    eng::sdl::SdlRenderer& renderer() { return *renderer_; }

private:
    std::filesystem::path docs_;
    std::unique_ptr<eng::Engine> engine_;
    std::optional<eng::audio::Player> audio_;
    std::optional<zub::Context> context_;
    std::unique_ptr<eng::sdl::VideoTarget> target_;
    std::unique_ptr<eng::sdl::SdlRenderer> renderer_;
    std::optional<eng::sdl::ScriptPlayer> player_;
    std::optional<eng::sdl::Script> script_;
    int level_ = 0;
    double startMs_ = 0;  ///< the clock when the script's time 0 began
    double endMs_ = 0;
    int frame_ = 0;
};

}  // namespace bench_support
