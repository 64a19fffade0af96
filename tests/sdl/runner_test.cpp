// The driver end to end, headless: a scripted tap presses a button of a scene registered
// here, scripted keys arrive from the keyboard, the report holds the console lines with
// their times, and failures end the run with a failing status.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "core/button.h"
#include "core/files.h"
#include "sdl/runner.h"
#include "sdl/sdl_fixture.h"

namespace {

class PressScene : public eng::Scene {
public:
    void create(const eng::SceneParams&) override {
        eng::ButtonDef def;
        def.defaultFile = "button.png";
        def.onRelease = [](eng::Button&) { eng::print("pressed"); };
        eng::newButton(&view(), def, 320, 480);
    }
};

class RunnerTest : public testing_support::SdlTest {
protected:
    RunnerTest() {
        testing_support::writePng(dir() / "button.png", 100, 60, SDL_Color{200, 100, 0, 255});
        e().scenes().registerScene("press", [] { return std::make_unique<PressScene>(); });
        hooks.startup = [this] {
            platformAtStartup = eng::engine().device.platform;
            eng::engine().key.add([](const eng::KeyEvent& k) {
                eng::print("key " + k.keyName + " " + k.phase + " " + (k.device ? k.device->type : "none"));
            });
            eng::engine().scenes().gotoScene("press");
        };
        hooks.reportExtras = [] { return nlohmann::json{{"store", {{"M1", 0}}}}; };
        options.headless = true;
        options.report = (dir() / "report.json").string();
    }
    void writeScript(const std::string& text) {
        options.script = (dir() / "script.txt").string();
        std::ofstream(options.script) << text;
    }
    nlohmann::json report() const {
        const auto text = eng::Files::readFile(options.report);
        return text ? nlohmann::json::parse(*text) : nlohmann::json();
    }
    static std::vector<std::string> texts(const nlohmann::json& r) {
        std::vector<std::string> out;
        for (const auto& l : r["console"]) out.push_back(l["text"]);
        return out;
    }

    eng::sdl::RunOptions options;
    eng::sdl::RunHooks hooks;
    std::string platformAtStartup;
};

TEST_F(RunnerTest, ScriptedTapPressesTheButtonOnAWideWindow) {
    // 960 x 960: content x = pixel x - 160, but the script speaks content coordinates.
    options.windowWidth = 960;
    options.windowHeight = 960;
    options.platform = "tvOS";
    writeScript("wait 100\ntap 600 100\ntap 320 480\nwait 100\npress enter\n");
    ASSERT_EQ(eng::sdl::run(options, hooks), eng::sdl::kRunOk);
    EXPECT_EQ(platformAtStartup, "tvOS");
    const nlohmann::json r = report();
    EXPECT_EQ(r["scene"], "press");
    EXPECT_EQ(r["store"]["M1"], 0);
    EXPECT_EQ(texts(r), (std::vector<std::string>{"pressed", "key enter down keyboard", "key enter up keyboard"}));
    // The tap on the button begins at 116.7 ms and ends a frame later; input is handled
    // at the start of a frame, before the clock moves on.
    EXPECT_NEAR(r["console"][0]["timeMs"].get<double>(), 133.33, 0.01);
    // With no time limit the run ends with the frame of the script's last event.
    EXPECT_NEAR(r["timeMs"].get<double>(), 250 + 1000.0 / 60, 0.01);
}

/// The width and height a PNG file's header gives.
std::pair<int, int> pngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
    return {be(16), be(20)};
}

TEST_F(RunnerTest, AScriptedResizeRedrawsAtTheNewSizeAndTellsTheGame) {
    std::int64_t dateAtStart = 0;
    hooks.startup = [&] {
        dateAtStart = eng::engine().nowSeconds();
        eng::engine().resize.add([] {
            const eng::Screen& s = eng::engine().screen;
            eng::print("resize " + std::to_string(s.pixelWidth()) + "x" + std::to_string(s.pixelHeight()));
        });
        eng::engine().scenes().gotoScene("press");
    };
    options.screenshots.emplace_back(50, (dir() / "before.png").string());
    options.screenshots.emplace_back(300, (dir() / "after.png").string());
    // The button stays where the content puts it: the tap after the resize still presses it.
    writeScript("wait 100\nresize 1080 2340\nwait 100\ntap 320 480\nwait 100\n");
    ASSERT_EQ(eng::sdl::run(options, hooks), eng::sdl::kRunOk);
    EXPECT_EQ(pngSize(dir() / "before.png"), std::make_pair(640, 960));
    EXPECT_EQ(pngSize(dir() / "after.png"), std::make_pair(1080, 2340));
    const nlohmann::json r = report();
    EXPECT_EQ(texts(r), (std::vector<std::string>{"resize 1080x2340", "pressed"}));
    EXPECT_EQ(r["scenes"], nlohmann::json::parse(R"([{"timeMs": 16.666666666666668, "name": "press"}])"));
    // A headless run's date is fixed, so what the game seeds from it repeats.
    EXPECT_EQ(dateAtStart, 1700000000);
}

TEST_F(RunnerTest, TheGameCanEndTheRunBeforeItsTimeLimit) {
    options.quitAfterMs = 1000;
    hooks.startup = [] {
        eng::engine().timers.performWithDelay(300, [](const eng::TimerEvent&) { eng::sdl::requestQuit(3); });
    };
    EXPECT_EQ(eng::sdl::run(options, hooks), 3);
    EXPECT_NEAR(report()["timeMs"].get<double>(), 300, 0.01);
}

TEST_F(RunnerTest, TheTimeLimitEndsTheRun) {
    options.quitAfterMs = 200;
    EXPECT_EQ(eng::sdl::run(options, hooks), eng::sdl::kRunOk);
    EXPECT_NEAR(report()["timeMs"].get<double>(), 200, 0.01);
    EXPECT_EQ(report()["frame"], 12);
}

TEST_F(RunnerTest, FailuresEndWithAFailingStatus) {
    // A screenshot that cannot be written fails the run and is marked in the report.
    options.quitAfterMs = 100;
    options.screenshots.emplace_back(50, (dir() / "no-such-folder/shot.png").string());
    EXPECT_EQ(eng::sdl::run(options, hooks), eng::sdl::kRunOutputFailed);
    const nlohmann::json r = report();
    ASSERT_EQ(r["screenshots"].size(), 1u);
    EXPECT_EQ(r["screenshots"][0]["saved"], false);

    // A bad script stops the run before the game starts.
    options.screenshots.clear();
    writeScript("tap 1 2\nfling 3 4\n");
    bool started = false;
    hooks.startup = [&] { started = true; };
    EXPECT_EQ(eng::sdl::run(options, hooks), eng::sdl::kRunCannotStart);
    EXPECT_FALSE(started);
}

}  // namespace
