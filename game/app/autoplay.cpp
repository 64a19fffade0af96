#include "app/autoplay.h"

#include <cmath>
#include <deque>
#include <memory>
#include <optional>

#include "classes/end_level_popup.h"
#include "classes/title_screen.h"
#include "core/console.h"
#include "core/engine.h"
#include "levelselect.h"
#include "libs/chapters.h"
#include "libs/databox.h"
#include "menu.h"
#include "play/play_scene.h"
#include "sdl/input_script.h"
#include "libs/scene_names.h"

namespace zub {

namespace {

/// How long the solver waits between Zub coming to rest and the first touch; the first
/// touch of a solution therefore tells when Zub first came to rest in its run.
constexpr double kThinkMs = 300;
/// The popup slides in and settles before a player would press Next.
constexpr double kPopupSettleMs = 1500;
/// A level that has shown no popup after this long has gone wrong.
constexpr double kLevelPatienceMs = 120000;
/// From the popup's Menu to the bonus level's start (the chapter select's check waits 2 s).
constexpr double kRouteMs = 30000;

/// The stored solution of one level: its touches, times from the start of its own run.
struct Solution {
    std::vector<eng::TouchEvent> touches;
    std::vector<double> times;
};

/// The stored solution a level is played with; level 24 is finished in the boss room,
/// its second half.
std::string solutionPath(const std::string& chapter, int level) {
    const std::string code = chapter + std::to_string(level) + (level == kBossRoomLevel ? "-2" : "");
    return "solutions/" + chapter + "/" + code + ".txt";
}

std::optional<Solution> loadSolution(const std::string& chapter, int level, std::string& error) {
    const std::string path = solutionPath(chapter, level);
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
/// with no panel over it. The intro and the help panels hold the world still while Zub
/// already stands; on a level that has both (a later chapter's first level played from a
/// new save) the help panel lets the world go while the intro is still up.
bool zubRests(const PlayScene& play) {
    return play.isZubResting() && play.world().isRunning() && !play.isPanelOpen();
}

/// The number of levels of a chapter.
int levelCount(const std::string& chapter) { return chapterOf(chapter).levelCount(); }

/// The first thing missing to play these chapters (a level document or a stored
/// solution), as a line for standard error; "" when nothing is.
std::string missingPiece(const std::vector<std::string>& chapters) {
    const eng::Files& files = eng::engine().files;
    for (const std::string& chapter : chapters) {
        for (int level = 1; level <= levelCount(chapter); ++level) {
            const std::string code = chapter + std::to_string(level);
            for (const std::string& path : {"levels/" + code + ".json", solutionPath(chapter, level)})
                if (!files.readResource(path)) return "chapter " + chapter + " cannot be played: " + path + " is missing";
        }
    }
    return {};
}

class Autoplay {
public:
    explicit Autoplay(AutoplayOptions options) : options_(std::move(options)) {
        listener_ = eng::engine().enterFrame.add([this] { frame(); });
        if (options_.chapters.empty()) missing_ = "no chapter to play";
        else missing_ = missingPiece(options_.chapters);
    }

    const std::vector<AutoplayLevel>& levels() const { return levels_; }
    bool finished() const { return finished_; }

private:
    /// The way to the bonus level after the last chapter before it.
    enum class Route { None, ToLevelSelect, ToChapterSelect, TappingComingSoon };

    const std::string& chapter() const { return options_.chapters[chapterIndex_]; }

    void frame() {
        if (finished_) return;
        eng::Engine& e = eng::engine();
        const double now = e.clock.nowMs();
        if (!missing_.empty()) {
            fail(missing_);
            return;
        }
        postDue(now);
        eng::SceneManager& scenes = e.scenes();
        eng::Scene* scene = scenes.currentScene();
        const std::string name = scenes.currentSceneName();
        if (now - progressMs_ > kLevelPatienceMs) {
            fail("nothing has happened for two minutes (in the scene \"" + name + "\")");
            return;
        }
        if (auto* menu = dynamic_cast<TitleScreen*>(scene); menu && name == sceneName::kMainMenu) {
            if (!pressedPlay_ && !scenes.isTransitioning()) {
                const auto buttons = menu->buttons();
                if (!buttons.empty() && buttons[0]) {
                    tap(*buttons[0], now);
                    pressedPlay_ = true;
                }
            }
            return;
        }
        if (route_ != Route::None) {
            followRoute(scene, name, now);
            if (route_ != Route::None) return;
        }
        if (name == sceneName::kLevelSelect) {
            // The game sends the player here when a level's document cannot be played.
            fail("back at the level select instead of playing " + nextCode() + " (see the line above)");
            return;
        }
        const auto* play = dynamic_cast<const PlayScene*>(scene);
        if (!play || !play->isPlayable()) return;
        const PlayState& ps = play->playState();
        if (name == sceneName::kLevel && (ps.levelId != level_ || ps.chapter != playing_)) {
            if (!startLevel(ps, now)) return;
        }
        if (!solution_) return;
        if (std::isnan(offset_) && zubRests(*play)) offset_ = now - (solution_->times.front() - kThinkMs);
        if (ps.endLevelPopup && ps.endLevelPopup->layout() != EndLevelPopup::Layout::None) {
            popupSeen(ps, now);
            return;
        }
        if (now - levelStartMs_ > kLevelPatienceMs) finishLevel(false, "no end after two minutes");
    }

    /// The code of the level the autoplay expects next.
    std::string nextCode() const {
        if (playing_ != chapter() || level_ >= levelCount(chapter())) return chapter() + "1";
        return chapter() + std::to_string(level_ + 1);
    }

    bool startLevel(const PlayState& play, double now) {
        if (play.chapter != chapter()) {
            fail("chapter " + play.chapter + " began instead of chapter " + chapter());
            return false;
        }
        playing_ = play.chapter;
        level_ = play.levelId;
        levelStartMs_ = progressMs_ = now;
        offset_ = NAN;
        next_ = 0;
        popupSinceMs_ = NAN;
        std::string error;
        solution_ = loadSolution(playing_, level_, error);
        if (!solution_) finishLevel(false, error);
        return static_cast<bool>(solution_);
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

    void popupSeen(const PlayState& play, double now) {
        if (std::isnan(popupSinceMs_)) popupSinceMs_ = now;
        if (now - popupSinceMs_ < kPopupSettleMs) return;
        const auto layout = play.endLevelPopup->layout();
        const bool won = layout == EndLevelPopup::Layout::Award || layout == EndLevelPopup::Layout::Completion;
        const std::string code = playing_ + std::to_string(level_);
        levels_.push_back({code, won, layout == EndLevelPopup::Layout::Award, databox().getNumber(code),
                           won ? std::string() : "lost"});
        eng::diag("autoplay: " + code + (won ? " won with " + std::to_string(static_cast<int>(levels_.back().record)) +
                                                   " s left" + (levels_.back().award ? ", award" : "")
                                             : std::string(" lost")));
        solution_.reset();
        progressMs_ = now;
        if (!won) {
            finish(1);
            return;
        }
        if (level_ >= levelCount(playing_)) {
            if (++chapterIndex_ >= options_.chapters.size()) {
                finish(0);
                return;
            }
            if (chapter() == "F") {
                // The bonus level opens from the chapter select only.
                route_ = Route::ToLevelSelect;
                routeStartMs_ = now;
                const auto& menu = play.endLevelPopup->menu;
                if (menu && menu->isOnScreen()) tap(*menu, now);
                else fail("the popup of " + code + " shows no Menu");
                return;
            }
        }
        const auto& next = play.endLevelPopup->next;
        if (!next || !next->isOnScreen()) {
            finishLevel(false, "the popup shows no Next to " + nextCode());
            return;
        }
        tap(*next, now);
    }

    /// From the popup's Menu to the bonus level: the level select's back button, then six
    /// taps on the chapter select's coming-soon button (its check opens "F1" 2 s later).
    void followRoute(eng::Scene* scene, const std::string& name, double now) {
        if (now - routeStartMs_ > kRouteMs) {
            fail("the chapter select did not open F1");
            return;
        }
        if (eng::engine().scenes().isTransitioning()) return;
        if (auto* select = dynamic_cast<LevelSelect*>(scene); select && name == sceneName::kLevelSelect) {
            if (route_ == Route::ToLevelSelect) {
                const auto buttons = select->buttons();
                if (buttons.empty() || !buttons.back()) return fail("the level select has no back button");
                tap(*buttons.back(), now);
                route_ = Route::ToChapterSelect;
            }
            return;
        }
        if (auto* chapters = dynamic_cast<ChapterSelect*>(scene); chapters && name == sceneName::kChapterSelect) {
            if (route_ == Route::ToChapterSelect) {
                route_ = Route::TappingComingSoon;
                comingSoonTaps_ = 0;
            }
            const auto& buttons = chapters->buttons();
            if (route_ == Route::TappingComingSoon && comingSoonTaps_ < ChapterSelect::kTapsNeeded &&
                pending_.empty() && buttons.size() > 3 && buttons[3]) {
                tap(*buttons[3], now);
                ++comingSoonTaps_;
            }
            return;
        }
        if (name == sceneName::kLevel && dynamic_cast<PlayScene*>(scene)) route_ = Route::None;
    }

    void finishLevel(bool won, const std::string& note) {
        levels_.push_back({playing_ + std::to_string(level_), won, false, 0, note});
        eng::diag("autoplay: " + levels_.back().code + ": " + note);
        solution_.reset();
        finish(won ? 0 : 1);
    }

    /// Ends the autoplay for a reason that is no level's fault.
    void fail(const std::string& why) {
        eng::diag("autoplay: " + why);
        levels_.push_back({nextCode(), false, false, 0, why});
        finish(1);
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
        pending_.push_back({now + eng::kFrameMs, t});
    }

    void finish(int status) {
        finished_ = true;
        eng::engine().enterFrame.remove(listener_);
        if (options_.onFinished) options_.onFinished(status);
    }

    AutoplayOptions options_;
    eng::ListenerId listener_{};
    std::string missing_;  ///< what stops the autoplay before it starts
    bool pressedPlay_ = false;
    bool finished_ = false;
    std::size_t chapterIndex_ = 0;
    std::string playing_;  ///< the chapter of the level being played
    int level_ = 0;
    double levelStartMs_ = 0;
    double progressMs_ = 0;  ///< the last level begun or ended
    std::optional<Solution> solution_;
    double offset_ = NAN;  ///< this run's time minus the solution's, once Zub first rests
    std::size_t next_ = 0;
    double popupSinceMs_ = NAN;
    Route route_ = Route::None;
    double routeStartMs_ = 0;
    int comingSoonTaps_ = 0;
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
