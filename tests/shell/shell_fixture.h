// Fixture for the application shell: a fresh engine per test with a documents folder of
// its own (removed afterwards), then the game context. Saves go through a wrapped file
// layer that counts real writes by file name and can be told to fail.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "base/context.h"
#include "core/engine.h"
#include "engine/engine_fixture.h"
#include "libs/databox.h"

namespace shell_testing {

/// A fresh documents folder under the system's temporary folder.
inline std::filesystem::path makeTempDir(const char* stem) {
    std::string dir = (std::filesystem::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
    if (!mkdtemp(dir.data())) ADD_FAILURE() << "cannot make a temporary folder";
    return dir;
}

class ShellTest : public testing_support::EngineTest {
protected:
    ShellTest() : documents_(makeTempDir("zub-shell")) {
        e().files.documentsDir = documents_;
        e().device.platform = "Linux";
        context_ = std::make_unique<zub::Context>();
        countWrites(zub::databox());
    }
    ~ShellTest() override {
        context_.reset();
        std::error_code ec;
        std::filesystem::remove_all(documents_, ec);
        std::filesystem::remove(cloudFile(), ec);
    }

    /// Counts the writes of this store (by file name) and fails them while `failWrites`.
    void countWrites(zub::Databox& box) {
        box.writeFile = [this](const std::filesystem::path& p, const std::string& data) {
            ++writes[p.filename().string()];
            if (failWrites) return false;
            return eng::Files::writeFileAtomic(p, data);
        };
    }

    /// Ends the run's context and starts a new one (the next launch); the write counts restart.
    void relaunch() {
        context_.reset();
        writes.clear();
        context_ = std::make_unique<zub::Context>();
        countWrites(zub::databox());
    }

    std::filesystem::path saveFile() const { return documents_ / "databox.json"; }
    std::filesystem::path cloudFile() const { return zub::FileCloudStore::pathFor(documents_); }
    const std::filesystem::path& documents() const { return documents_; }

    /// The decoded content of a file; null when it is missing or not JSON.
    static nlohmann::json readJson(const std::filesystem::path& p) {
        auto text = eng::Files::readFile(p);
        if (!text) return nullptr;
        return nlohmann::json::parse(*text, nullptr, false);
    }
    static void writeText(const std::filesystem::path& p, const std::string& text) {
        ASSERT_TRUE(eng::Files::writeFileAtomic(p, text));
    }
    std::vector<std::string> consoleTexts() const {
        std::vector<std::string> out;
        for (const auto& l : engine_.console.lines()) out.push_back(l.text);
        return out;
    }

    std::map<std::string, int> writes;
    bool failWrites = false;

private:
    std::filesystem::path documents_;
    std::unique_ptr<zub::Context> context_;
};

}  // namespace shell_testing
