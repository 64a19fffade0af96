#include "app/startup.h"

#include <variant>

#include "base/context.h"
#include "base/game_scene.h"
#include "app/scene_registry.h"
#include "Published/sheet_modules.h"
#include "core/engine.h"
#include "libs/controller.h"
#include "libs/pad_play.h"
#include "libs/databox.h"
#include "libs/overscan.h"
#include "libs/relayout.h"
#include "libs/sounds.h"
#include "libs/scene_names.h"

namespace zub {

namespace {

constexpr double kBackSlideMs = 500;

/// A stored value read as a switch: anything but nothing and false is on.
bool isOn(const StoreValue& v) {
    if (std::holds_alternative<std::monostate>(v)) return false;
    if (const bool* b = std::get_if<bool>(&v)) return *b;
    return true;
}

}  // namespace

StartupState& startupState() { return shared<StartupState>(); }

bool isNotchedDevice(const eng::DeviceInfo& device, const eng::Screen& screen) {
    const std::string& arch = device.architectureInfo;
    if (arch.find("iPhone10,3") != std::string::npos || arch.find("iPhone10,6") != std::string::npos) return true;
    return device.environment == "simulator" && screen.pixelWidth() == 1125 && screen.pixelHeight() == 2436;
}

bool handleBackKey(const eng::KeyEvent& event) {
    if (event.phase != "down" || event.keyName != "back") return false;
    eng::SceneManager& scenes = eng::engine().scenes();
    auto* scene = dynamic_cast<GameScene*>(scenes.currentScene());
    if (!scene) return false;
    if (auto* op = std::get_if<std::function<void(GameScene&)>>(&scene->gotoPreviousScene)) {
        if (!*op) return false;
        const auto call = *op;  // the operation may replace the hook
        call(*scene);
        return true;
    }
    if (auto* name = std::get_if<std::string>(&scene->gotoPreviousScene)) {
        scenes.gotoScene(*name, {eng::Effect::SlideRight, kBackSlideMs, {}});
        return true;
    }
    return false;
}

void startup(const StartupOptions& options) {
    eng::Engine& e = eng::engine();
    StartupState& state = startupState();

    // Status bar.
    state.statusBarHidden = !isNotchedDevice(e.device, e.screen);

    // Scene manager.
    eng::SceneManager& scenes = e.scenes();
    registerScenes(scenes);
    scenes.recycleOnSceneChange = true;
    scenes.variables["levelCount"] = chapters().front().levelCount();
    // The level documents draw their sprites from the sheets; their modules go first.
    Published::registerSheetModules();

    // Back key, on the platforms that have one.
    if (e.device.platform == "Android" || e.device.platform == "WinPhone")
        state.backKeyListener = e.key.add([](const eng::KeyEvent& ev) { return handleBackKey(ev); });

    // Controller navigation: loading the module activates it. Keyboard and gamepad
    // play of the levels comes with it.
    controller();
    padPlay();

    // The store with its defaults.
    Databox& box = databox();
    box.call(storeDefaults());

    // Sound switches.
    sounds().isSoundOn = isOn(box.get("isSoundOn"));
    sounds().isMusicOn = isOn(box.get("isMusicOn"));

    // Resize handling, then overscan.
    relayout();
    overscan().compensate(options.overscan.value_or(box.getNumber("overscanValue")));

    // The first scene.
    if (options.level) {
        setCurrentChapter(options.level->chapter);
        scenes.gotoScene(sceneName::kLevel, {eng::Effect::None, 0, levelParams(*options.level)});
    } else {
        scenes.gotoScene(sceneName::kSplash, {eng::Effect::None, 0, {}});
    }
}

}  // namespace zub
