/*
 * Builds the help panel and schedules its whole motion at once, as two delayed tweens on the
 * image's y. The chapter table picks the image, and the base class gets the mark's key and the
 * physics callback.
 */
#include "classes/help.h"

#include <utility>

#include "core/console.h"
#include "core/engine.h"
#include "libs/chapters.h"

namespace zub {

namespace {
constexpr double kH = eng::Screen::kContentHeight;
}

// An unknown chapter gives "" just as a level without help does; build() then logs it and carries
// on.
std::string Help::imageFor(const std::string& chapter, int levelId) {
    const Chapter* row = findChapter(chapter);
    return row ? row->helpImage(levelId) : std::string();
}

std::string Help::markKey(const std::string& chapter, int levelId) {
    return chapter + std::to_string(levelId) + "helpScreen";
}

// The base is initialised before chapter_, so markKey reads params.chapter before it is moved
// from.
Help::Help(HelpParams params)
    : ScriptedPanel(params.g, std::move(params.startPhysics), markKey(params.chapter, params.levelId)),
      chapter_(std::move(params.chapter)),
      levelId_(params.levelId) {
    name = "help";
}

void Help::build() {
    const std::string file = imageFor(chapter_, levelId_);
    if (file.empty()) eng::diag("help: no help image for " + chapter_ + std::to_string(levelId_));
    // Starts one image height below the bottom of the content.
    image = eng::newImage(this, file, eng::Screen::kContentWidth / 2, kH + kSize, kSize, kSize);
    isVisible = false;

    eng::Tweens& tweens = eng::engine().tweens;
    // The rise ends at 100 + 1500 = 1600 ms and the exit starts at 2500, so the tweens never
    // overlap on y.
    tweens.to(image, {.to = {.y = kH / 2}, .time = kRiseMs, .delay = kRiseAt, .easing = eng::Easing::OutExpo});
    lastTween(image, {.to = {.y = kH / 2 - kH}, .time = kLeaveMs, .delay = kLeaveAt});
}

eng::Ref<Help> newHelp(HelpParams params) {
    auto help = eng::create<Help>(params.g, std::move(params));
    help->build();
    return help;
}

}  // namespace zub
