// A fresh engine per test, on the virtual clock, with console capture and no echo.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/engine.h"

namespace testing_support {

inline std::filesystem::path sourceDir() { return ZUB_SOURCE_DIR; }

/// A folder under the temporary directory that belongs to this test process alone, so
/// tests that CTest runs side by side never share files.
inline std::filesystem::path processTempDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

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
