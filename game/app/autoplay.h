// autoplay: the game plays chapters by itself, as a new player would, for developers who
// want to watch it (`zub --autoplay`, `--autoplay C`, `--autoplay all`) and for the
// chapters' end-to-end tests. Chapter "M" (and the whole game) starts at the main menu:
// it presses Play and sits through the intro and the help panels; a later chapter played
// alone starts in its level 1 (the run is started there, as `--level C1` would). Every
// level is played with its stored solution (solutions/<chapter>/<code>.txt under the
// assets, written by zub-solve), and the end-of-level popup's Next leads on, from a
// chapter's last level into the next chapter too; the bonus level "F1" is reached as a
// player does: the popup's Menu, the level select's back button, and six taps on the
// chapter select's coming-soon button. The touches go into the engine's input queue like a
// finger's, at the same moments after Zub first comes to rest in the level as in the
// solution's own run, so every flight is the one the solution was found with. Level 24 is
// finished through the boss room. One line per level goes to standard error; the run
// ends after the last level's popup, or at the first level that is lost or cannot be
// played (a missing document or solution ends it at once, with a line saying so).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zub {

struct AutoplayOptions {
    /// The chapters to play, in the game's order ("M", "C", "S", "F").
    std::vector<std::string> chapters = {"M"};
    /// Called once when the autoplay ends: 0 when every level was won, 1 otherwise.
    std::function<void(int status)> onFinished;
};

struct AutoplayLevel {
    std::string code;      ///< "M7"
    bool won = false;
    bool award = false;
    double record = 0;     ///< the level record after its goal
    std::string note;      ///< why a level was not won
};

/// Starts playing from the current frame on; call it after the game's start-up.
void startAutoplay(AutoplayOptions options);

/// The levels played so far, in order.
const std::vector<AutoplayLevel>& autoplayLevels();

/// True once the autoplay has ended (after the last level, or at the first level lost).
bool autoplayFinished();

}  // namespace zub
