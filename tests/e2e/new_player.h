// The engine settings of the end-to-end runs: the shipped assets, and a documents folder
// of the test's own with no save in it, so the game starts as it does for a new player.
#pragma once

#include <filesystem>
#include <string>

#include "core/engine.h"
#include "engine/engine_fixture.h"

namespace testing_support {

inline eng::EngineConfig newPlayerConfig(const std::string& folder) {
    eng::EngineConfig c;
    c.resourceRoot = sourceDir() / "assets";
    c.documentsDir = processTempDir(folder);
    std::filesystem::remove(c.documentsDir / "databox.json");
    c.echoConsole = false;
    return c;
}

}  // namespace testing_support
