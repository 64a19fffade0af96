#include "app/autoplay.h"

#include <cmath>
#include <deque>
#include <memory>
#include <optional>

#include "classes/end_level_popup.h"
#include "classes/title_screen.h"
#include "core/console.h"
#include "core/engine.h"
#include "libs/databox.h"
#include "play/play_scene.h"
#include "sdl/input_script.h"

namespace zub {

namespace {

constexpr double kFrameMs = 1000.0 / 60;
/// How long the solver waits between Zub coming to rest and the first touch; the first
/// touch of a solution therefore tells when Zub first came to rest in its run.
constexpr double kThinkMs = 300;
/// The popup slides in and settles before a player would press Next.
constexpr double kPopupSettleMs = 1500;
/// A level that has shown no popup after this long has gone wrong.
constexpr double kLevelPatienceMs = 120000;

/// The stored solution of one level: its touches, times from the start of its own run.
struct Solution {
    std::vector<eng::TouchEvent> touches;
    std::vector<double> times;
};

std::optional<Solution> loadSolution(const std::string& chapter, int level, std::string& error) {
    // Level 24 is finished in the boss room, its second half.
    const std::string code = chapter + std::to_string(level) + (level == 24 ? "-2" : "");
    const std::string path = "solutions/" + chapter + "/" + code + ".txt";
    const auto text = eng::engine().files.readResource(path);
    if (!text) {
        error = "no stored solution " + path;
        return std::nullopt;
    }
    const auto script = eng::sdl::parseScript(*text, error);
    if (!script) return std::nullopt;
    Solution s;
    for (const auto& e : script->events) {
        if (e.kind != eng::sdl::ScriptEvent::Kind::Touch) continue;
        s.touches.push_back(e.touch);
        s.times.push_back(e.timeMs);
    }
    if (s.touches.empty()) {
        error = path + " has no touches";
        return std::nullopt;
    }
    return s;
}

/// The moment the solver takes for "Zub has come to rest", in a level that is running
/// (the intro and the help panels hold the world still while Zub already stands).
bool zubRests(PlayScene& play) { return play.isZubResting() && play.world().isRunning(); }

class Autoplay {
public:
    explicit Autoplay(AutoplayOptions options) : options_(std::move(options)) {
        listener_ = eng::engine().enterFrame.add([this] { frame(); });
    }

    const std::vector<AutoplayLevel>& levels() const { return levels_; }
    bool finished() const { return finished_; }

private:
    void frame() {
        if (finished_) return;
        eng::Engine& e = eng::engine();
        const double now = e.clock.nowMs();
        postDue(now);
        eng::Scene* scene = e.scenes().currentScene();
        if (auto* menu = dynamic_cast<TitleScreen*>(scene); menu && e.scenes().currentSceneName() == "mainMenu") {
            if (!pressedPlay_ && !e.scenes().isTransitioning()) {
                const auto buttons = menu->buttons();
                if (!buttons.empty() && buttons[0]) {
                    tap(*buttons[0], now);
                    pressedPlay_ = true;
                }
            }
            return;
        }
        auto* play = dynamic_cast<PlayScene*>(scene);
        if (!play || !play->isPlayable()) return;
        if (e.scenes().currentSceneName() == "game" && play->levelId != level_) startLevel(*play, now);
        if (!solution_) return;
        if (std::isnan(offset_) && zubRests(*play)) offset_ = now - (solution_->times.front() - kThinkMs);
        if (play->endLevelPopup && play->endLevelPopup->layout() != EndLevelPopup::Layout::None) {
            popupSeen(*play, now);
            return;
        }
        if (now - levelStartMs_ > kLevelPatienceMs) finishLevel(false, "no end after two minutes");
    }

    void startLevel(PlayScene& play, double now) {
        level_ = play.levelId;
        levelStartMs_ = now;
        offset_ = NAN;
        next_ = 0;
        popupSinceMs_ = NAN;
        std::string error;
        solution_ = loadSolution(options_.chapter, level_, error);
        if (!solution_) finishLevel(false, error);
    }

    /// Posts the solution's touches that are due, so that the engine handles each at the
    /// start of the same frame, counted from Zub's first rest, as in the solution's own run.
    void postDue(double now) {
        while (!pending_.empty() && pending_.front().first <= now + 1e-6) {
            eng::engine().postTouch(pending_.front().second);
            pending_.pop_front();
        }
        if (!solution_ || std::isnan(offset_)) return;
        while (next_ < solution_->touches.size() && solution_->times[next_] + offset_ <= now + 1e-6)
            eng::engine().postTouch(solution_->touches[next_++]);
    }

    void popupSeen(PlayScene& play, double now) {
        if (std::isnan(popupSinceMs_)) popupSinceMs_ = now;
        if (now - popupSinceMs_ < kPopupSettleMs) return;
        const auto layout = play.endLevelPopup->layout();
        const bool won = layout == EndLevelPopup::Layout::Award || layout == EndLevelPopup::Layout::Completion;
        const std::string code = options_.chapter + std::to_string(level_);
        levels_.push_back({code, won, layout == EndLevelPopup::Layout::Award, databox().getNumber(code),
                           won ? std::string() : "lost"});
        eng::diag("autoplay: " + code + (won ? " won with " + std::to_string(static_cast<int>(levels_.back().record)) +
                                                   " s left" + (levels_.back().award ? ", award" : "")
                                             : std::string(" lost")));
        solution_.reset();
        if (!won || level_ >= options_.lastLevel) {
            finish(won ? 0 : 1);
            return;
        }
        const auto& next = play.endLevelPopup->next;
        if (!next || !next->isOnScreen()) {
            finishLevel(false, "the popup shows no Next");
            return;
        }
        tap(*next, now);
    }

    void finishLevel(bool won, const std::string& note) {
        levels_.push_back({options_.chapter + std::to_string(level_), won, false, 0, note});
        eng::diag("autoplay: " + levels_.back().code + ": " + note);
        solution_.reset();
        finish(won ? 0 : 1);
    }

    /// A tap on the middle of an on-screen object: down now, up one frame later.
    void tap(eng::DisplayObject& target, double now) {
        const eng::Bounds b = target.contentBounds();
        eng::TouchEvent t;
        t.x = t.xStart = (b.xMin + b.xMax) / 2;
        t.y = t.yStart = (b.yMin + b.yMax) / 2;
        t.phase = eng::Phase::Began;
        pending_.push_back({now, t});
        t.phase = eng::Phase::Ended;
        pending_.push_back({now + kFrameMs, t});
    }

    void finish(int status) {
        finished_ = true;
        eng::engine().enterFrame.remove(listener_);
        if (options_.onFinished) options_.onFinished(status);
    }

    AutoplayOptions options_;
    eng::ListenerId listener_{};
    bool pressedPlay_ = false;
    bool finished_ = false;
    int level_ = 0;
    double levelStartMs_ = 0;
    std::optional<Solution> solution_;
    double offset_ = NAN;  ///< this run's time minus the solution's, once Zub first rests
    std::size_t next_ = 0;
    double popupSinceMs_ = NAN;
    std::deque<std::pair<double, eng::TouchEvent>> pending_;  ///< taps on buttons
    std::vector<AutoplayLevel> levels_;
};

std::unique_ptr<Autoplay>& current() {
    static std::unique_ptr<Autoplay> a;
    return a;
}

}  // namespace

void startAutoplay(AutoplayOptions options) { current() = std::make_unique<Autoplay>(std::move(options)); }

const std::vector<AutoplayLevel>& autoplayLevels() {
    static const std::vector<AutoplayLevel> none;
    return current() ? current()->levels() : none;
}

bool autoplayFinished() { return current() && current()->finished(); }

}  // namespace zub
