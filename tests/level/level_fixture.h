// A fresh engine whose resource root is tests/fixtures, with the tiny test sheet's module
// registered as "maps.tiny", and a physics world for the level's bodies.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "core/engine.h"
#include "level/level.h"
#include "level/sheet.h"
#include "physics/world.h"

namespace testing_support {

class LevelTest : public ::testing::Test {
protected:
    explicit LevelTest(std::filesystem::path root = std::filesystem::path(ZUB_SOURCE_DIR) / "tests" / "fixtures")
        : engine_(config(root)) {
        eng::level::registerSheetModule("maps.tiny", [] {
            return std::make_shared<const eng::level::JsonSheetModule>("maps/tiny.json");
        });
        world.start();
    }
    static eng::EngineConfig config(const std::filesystem::path& root) {
        eng::EngineConfig c;
        c.resourceRoot = root;
        c.documentsDir = std::filesystem::temp_directory_path();
        c.echoConsole = false;
        return c;
    }
    eng::level::LoadResult load(const std::string& path, bool checkAll = false) {
        eng::level::LoadOptions o;
        o.world = &world;
        o.checkAll = checkAll;
        return eng::level::load(path, o);
    }
    void frames(int n) { engine_.advanceFrames(n); }
    void ms(double t) { engine_.advanceMs(t); }

    eng::Engine engine_;
    eng::physics::World world;
};

}  // namespace testing_support
