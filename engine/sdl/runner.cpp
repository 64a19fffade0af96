#include "sdl/runner.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "core/engine.h"
#include "sdl/browser_loop.h"
#include "sdl/device_probe.h"
#include "sdl/frame_pacer.h"
#include "sdl/input_mapper.h"
#include "sdl/input_script.h"
#include "sdl/run_report.h"
#include "sdl/screenshot.h"
#include "sdl/sdl_renderer.h"
#include "sdl/video_target.h"

namespace eng::sdl {

namespace {

int g_requestedStatus = -1;

constexpr double kTimeEpsilon = 1e-6;

/// The SDL subsystems of one run, shut down again when the run ends. Subsystems that
/// others opened meanwhile (audio) stay up until their owners close them.
class SdlSession {
public:
    explicit SdlSession(bool headless) {
        if (headless) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        }
        // A touch must not also arrive as a mouse click (it would act twice), nor the mouse as a touch.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        // A controller plugged in while the window is in the background still counts.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // Without a desktop SDL falls back to its off-screen driver and the game would run
        // unseen until killed. A window needs a real screen: a desktop session, else the
        // console's own (KMSDRM), unless the user picked a driver. A browser always has the
        // page's canvas.
        const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
        const bool desktop = kBrowserBuild || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
        if (!headless && !driverChosen && !desktop)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "KMSDRM", SDL_HINT_OVERRIDE);
        flags_ = SDL_INIT_VIDEO | SDL_INIT_EVENTS | (headless ? 0u : Uint32(SDL_INIT_GAMECONTROLLER));
        if (SDL_InitSubSystem(flags_) != 0) {
            error = !headless && !driverChosen && !desktop ? noDisplay()
                                                           : std::string("cannot start SDL: ") + SDL_GetError();
            flags_ = 0;
            return;
        }
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (!headless && !driverChosen && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
            error = noDisplay();
            SDL_QuitSubSystem(flags_);
            flags_ = 0;
            return;
        }
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) diag(std::string("video: PNG support: ") + IMG_GetError());
        imageReady_ = true;
    }
    ~SdlSession() {
        if (imageReady_) IMG_Quit();
        if (flags_) SDL_QuitSubSystem(flags_);
    }
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    bool ok() const { return flags_ != 0; }
    std::string error;

    static std::string noDisplay() {
        return "no display to open a window on; --headless runs without one (see docs/headless.md)";
    }

private:
    Uint32 flags_ = 0;
    bool imageReady_ = false;
};

class Run {
public:
    Run(const RunOptions& options, const RunHooks& hooks) : opts_(options), hooks_(hooks), shots_(options.screenshots) {}

    int execute() {
        Engine& e = engine();
        if (!opts_.script.empty() && !loadScript()) return kRunCannotStart;
        session_.emplace(opts_.headless);
        if (!session_->ok()) return fail(session_->error);
        std::string error;
        if (opts_.headless) {
            target_ = VideoTarget::openOffscreen(opts_.windowWidth > 0 ? opts_.windowWidth : 640,
                                                 opts_.windowHeight > 0 ? opts_.windowHeight : 960, error);
        } else {
            target_ = VideoTarget::openWindow(
                WindowSpec{opts_.title, opts_.windowWidth, opts_.windowHeight, opts_.fullscreen, opts_.vsync}, error);
        }
        if (!target_) return fail(error);
        renderer_ = std::make_unique<SdlRenderer>(target_->renderer(), opts_.imageSuffixes);
        // The target can be replaced (a scripted resize of a headless run): ask the current one.
        input_ = std::make_unique<InputMapper>([this] {
            SurfaceSize s;
            target_->pointSize(s.pointWidth, s.pointHeight);
            target_->pixelSize(s.pixelWidth, s.pixelHeight);
            return s;
        });
        probeDevice(e.device, opts_.platform);
        int pw = 0, ph = 0;
        target_->pixelSize(pw, ph);
        e.screen.setPixelSize(pw, ph);
        e.screen.setSafeAreaInsets(0, 0, 0, 0);
        if (script_)
            player_.emplace(std::move(*script_), input_->keyboard(), [this](int w, int h) { resizeTo(w, h); });
        if (opts_.headless && opts_.quitAfterMs < 0 && !player_ && shots_.empty())
            diag("headless: no --quit-after, --script or --screenshot: running until interrupted");
        input_->announceKeyboard();

        if (opts_.headless && !e.wallClockSeconds) e.wallClockSeconds = headlessWallClock;
        if (hooks_.startup) hooks_.startup();
        if (opts_.headless)
            runHeadless();
        else
            runWindow();

        writeReport();
        // Textures go before their renderer, the renderer before the window, all of them
        // before SDL (the members end in reverse order; the session was made first).
        if (g_requestedStatus > 0 && status_ == kRunOk) status_ = g_requestedStatus;
        return status_;
    }

private:
    int fail(const std::string& why) {
        diag("run: " + why);
        return kRunCannotStart;
    }

    bool loadScript() {
        const auto text = Files::readFile(opts_.script);
        if (!text) {
            diag("run: cannot read the script " + opts_.script);
            return false;
        }
        std::string error;
        script_ = parseScript(*text, error);
        if (!script_) diag("run: " + opts_.script + ": " + printableBytes(error));
        return script_.has_value();
    }

    /// A scripted resize. A window is asked for the new size and reports it like any other
    /// resize; a headless picture is made anew at that size and the engine told at once.
    void resizeTo(int w, int h) {
        if (!target_->isOffscreen()) {
            SDL_SetWindowSize(target_->window(), w, h);
            return;
        }
        std::string error;
        std::unique_ptr<VideoTarget> next = VideoTarget::openOffscreen(w, h, error);
        if (!next) {
            diag("run: cannot resize the picture to " + std::to_string(w) + "x" + std::to_string(h) + ": " + error);
            return;
        }
        renderer_.reset();  // its textures belong to the old target's renderer
        target_ = std::move(next);
        renderer_ = std::make_unique<SdlRenderer>(target_->renderer(), opts_.imageSuffixes);
        engine().postResize(w, h);
    }

    /// Drains SDL's event queue; false when the run must end.
    bool pumpEvents() {
        SDL_Event ev;
        bool keepGoing = true;
        while (SDL_PollEvent(&ev)) {
            if (opts_.headless) {
                // A headless run follows its script only; just an interrupt ends it early.
                if (ev.type == SDL_QUIT) keepGoing = false;
                continue;
            }
            switch (input_->handle(ev)) {
                case InputMapper::Action::Quit: keepGoing = false; break;
                case InputMapper::Action::ToggleFullscreen: target_->toggleFullscreen(); break;
                case InputMapper::Action::None: break;
            }
        }
        return keepGoing;
    }

    /// One simulation step with its script input and screenshots; false when the run ends.
    bool step() {
        Engine& e = engine();
        if (player_) player_->postDue(e.clock.nowMs());
        e.step();
        const double now = e.clock.nowMs();
        noteScene(now);
        const auto due = shots_.takeDue(now);
        if (!due.empty()) {
            renderer_->drawFrame(e);
            for (const auto& shot : due) {
                std::string error;
                const bool saved = saveScreenshot(renderer_->sdl(), shot.file, error);
                if (!saved) {
                    diag("screenshot: cannot write " + shot.file + ": " + error);
                    status_ = kRunOutputFailed;
                }
                taken_.push_back({shot.timeMs, shot.file, saved});
            }
        }
        return !shouldEnd(now);
    }

    /// Keeps the order in which scenes came to show, for the report.
    void noteScene(double now) {
        const std::string name = engine().scenes().currentSceneName();
        if (name == lastScene_) return;
        lastScene_ = name;
        scenes_.push_back({{"timeMs", now}, {"name", name}});
    }

    bool shouldEnd(double now) const {
        if (g_requestedStatus >= 0) return true;
        if (opts_.quitAfterMs >= 0 && now + kTimeEpsilon >= opts_.quitAfterMs) return true;
        if (player_ && player_->script().quitMs && now + kTimeEpsilon >= *player_->script().quitMs) return true;
        // A headless run without a time limit ends once its script and screenshots are done.
        if (opts_.headless && opts_.quitAfterMs < 0 && (player_ || !taken_.empty()) && shots_.empty() &&
            (!player_ || (player_->finished() && now + kTimeEpsilon >= player_->script().endMs())))
            return true;
        return false;
    }

    void runHeadless() {
        while (pumpEvents() && step()) {
        }
    }

    void runWindow() {
        Engine& e = engine();
        if (kBrowserBuild) {
            runInBrowser({.pumpEvents = [this] { return pumpEvents(); },
                          .step = [this] { return step(); },
                          .present =
                              [this] {
                                  renderer_->drawFrame(engine());
                                  target_->present();
                              },
                          .finished = [this] { writeReport(); },
                          .report = [this] { return reportJson().dump(); }});
            return;
        }
        FramePacer pacer;
        const double tick = 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
        Uint64 last = SDL_GetPerformanceCounter();
        int steps = 1;  // the first frame is stepped and shown at once
        bool ending = false;
        while (!ending && pumpEvents()) {
            for (int i = 0; i < steps && !ending; ++i) ending = !step();
            // The frame that ends the run is still shown.
            const bool minimized = (SDL_GetWindowFlags(target_->window()) & SDL_WINDOW_MINIMIZED) != 0;
            if (!minimized) {
                renderer_->drawFrame(e);
                target_->present();
            }
            if (ending) break;
            if (!target_->hasVsync() || minimized) {
                // Without vsync, sleep until the next step is due.
                const double since = static_cast<double>(SDL_GetPerformanceCounter() - last) * tick;
                const double wait = pacer.msUntilNextStep() - since;
                if (wait >= 1) SDL_Delay(static_cast<Uint32>(wait));
            }
            const Uint64 now = SDL_GetPerformanceCounter();
            steps = pacer.stepsFor(static_cast<double>(now - last) * tick);
            last = now;
        }
    }

    nlohmann::json reportJson() const {
        nlohmann::json extras = hooks_.reportExtras ? hooks_.reportExtras() : nlohmann::json::object();
        if (extras.is_object()) extras["scenes"] = scenes_;
        return runReport(engine(), taken_, extras);
    }

    void writeReport() {
        if (opts_.report.empty()) return;
        const std::string text =
            reportJson().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        if (!Files::writeFileAtomic(opts_.report, text)) {
            diag("run: cannot write the report " + opts_.report);
            status_ = kRunOutputFailed;
        }
    }

    const RunOptions opts_;
    const RunHooks hooks_;
    std::optional<SdlSession> session_;  ///< first made, last ended
    ScreenshotSchedule shots_;
    std::vector<ScreenshotRecord> taken_;
    std::optional<Script> script_;
    std::optional<ScriptPlayer> player_;
    std::unique_ptr<VideoTarget> target_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<InputMapper> input_;
    nlohmann::json scenes_ = nlohmann::json::array();
    std::string lastScene_;
    int status_ = kRunOk;
};

}  // namespace

int run(const RunOptions& options, const RunHooks& hooks) {
    g_requestedStatus = -1;
    // In a browser the run goes on after this frame is abandoned (see browser_loop.h), so
    // it lives on the heap there; the page ends it.
    if (kBrowserBuild) return (new Run(options, hooks))->execute();
    Run r(options, hooks);
    const int status = r.execute();
    g_requestedStatus = -1;
    return status;
}

void requestQuit(int status) { g_requestedStatus = status < 0 ? kRunOk : status; }

std::int64_t headlessWallClock() {
    constexpr std::int64_t kHeadlessEpochSeconds = 1700000000;  // 2023-11-14 22:13:20 UTC
    return kHeadlessEpochSeconds + static_cast<std::int64_t>(engine().clock.nowMs() / 1000.0);
}

}  // namespace eng::sdl
