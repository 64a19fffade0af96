// A fresh engine per test, on the virtual clock, with console capture and no echo.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "core/engine.h"

namespace testing_support {

inline std::filesystem::path sourceDir() { return ZUB_SOURCE_DIR; }

class EngineTest : public ::testing::Test {
protected:
    EngineTest() : engine_(config()) {}
    static eng::EngineConfig config() {
        eng::EngineConfig c;
        c.resourceRoot = sourceDir() / "assets";
        c.documentsDir = std::filesystem::temp_directory_path();
        c.echoConsole = false;
        return c;
    }
    eng::Engine& e() { return engine_; }
    void frames(int n) { engine_.advanceFrames(n); }
    void ms(double t) { engine_.advanceMs(t); }

    eng::Engine engine_;
};

}  // namespace testing_support
