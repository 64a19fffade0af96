#include "classes/help.h"

#include <map>
#include <utility>

#include "core/console.h"
#include "core/engine.h"
#include "libs/databox.h"

namespace zub {

namespace {
constexpr double kH = eng::Screen::kContentHeight;
}

std::string Help::imageFor(const std::string& chapter, int levelId) {
    static const std::map<std::pair<std::string, int>, std::string> images = {
        {{"M", 3}, "images/HelpScreenBlueOrb.png"},  {{"M", 6}, "images/HelpScreenRedOrb.png"},
        {{"M", 10}, "images/HelpScreenYellowOrb.png"}, {{"C", 1}, "images/HelpScreen2-1.png"},
        {{"S", 1}, "images/HelpScreen4-1.png"},
    };
    auto it = images.find({chapter, levelId});
    return it == images.end() ? std::string() : it->second;
}

std::string Help::markKey(const std::string& chapter, int levelId) {
    return chapter + std::to_string(levelId) + "helpScreen";
}

Help::Help(HelpParams params) : Panel(params.g), params_(std::move(params)) { name = "help"; }

void Help::build() {
    const std::string file = imageFor(params_.chapter, params_.levelId);
    if (file.empty()) eng::diag("help: no help image for " + params_.chapter + std::to_string(params_.levelId));
    // Starts one image height below the bottom of the content.
    image = eng::newImage(this, file, eng::Screen::kContentWidth / 2, kH + kSize, kSize, kSize);
    isVisible = false;

    eng::Tweens& tweens = eng::engine().tweens;
    tweens.to(image, {.to = {.y = kH / 2}, .time = kRiseMs, .delay = kRiseAt, .easing = eng::Easing::OutExpo});
    auto self = eng::Ref<Help>(std::static_pointer_cast<Help>(shared_from_this()));
    tweens.to(image, {.to = {.y = kH / 2 - kH},
                      .time = kLeaveMs,
                      .delay = kLeaveAt,
                      .onComplete = [self] {
                          if (Help* help = self.get()) help->finish();
                      }});
}

void Help::show() { showOverShade(); }

void Help::finish() {
    finished_ = true;
    if (Shade* s = shade.get()) s->hide();
    releaseLevel(params_.startPhysics);
    databox().set(markKey(params_.chapter, params_.levelId), true);
}

eng::Ref<Help> newHelp(HelpParams params) {
    auto help = eng::create<Help>(params.g, std::move(params));
    help->build();
    return help;
}

}  // namespace zub
