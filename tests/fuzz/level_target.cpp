// Fuzz target: a level document. The loader either refuses it with a problem or builds
// it into a physics world, which then steps for a few frames: geometry that the physics
// engine would assert on must be refused by the loader, not found by the world.
#include "Published/sheet_modules.h"
#include "core/engine.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/targets.h"
#include "level/level.h"
#include "physics/world.h"

namespace zub_fuzz {

namespace {

/// A resource root holding the shipped assets (linked) and a "levels" folder of its own,
/// so that the document's references to tilesets and sheets resolve as in the game.
std::filesystem::path levelRoot() {
    const std::filesystem::path root = scratchDir("level");
    for (const auto& entry : std::filesystem::directory_iterator(assetsDir()))
        if (entry.path().filename() != "levels")
            std::filesystem::create_directory_symlink(entry.path(), root / entry.path().filename());
    std::filesystem::create_directories(root / "levels");
    zub::Published::registerSheetModules();
    return root;
}

}  // namespace

int level(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path root = levelRoot();
    writeBytes(root / "levels" / "fuzz.json", data, size);

    eng::EngineConfig config;
    config.resourceRoot = root;
    config.documentsDir = root;
    config.echoConsole = false;
    eng::Engine engine(config);
    eng::physics::World world;
    world.start();
    eng::level::LoadOptions options;
    options.world = &world;
    eng::level::LoadResult loaded = eng::level::load("levels/fuzz.json", options);
    if (loaded.root && !loaded.problems.empty()) fail("a level with problems was built");
    if (!loaded.root && loaded.problems.empty()) fail("a level was refused without a problem");
    if (loaded.root) {
        engine.advanceFrames(4);
        loaded.root->removeSelf();
        engine.advanceFrames(1);
    }
    return 0;
}

}  // namespace zub_fuzz
