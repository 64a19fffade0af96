// autoplay: the game plays one of its chapters by itself, as a new player would, for
// developers who want to watch it (`zub --autoplay`) and for the chapter's end-to-end
// test. From the main menu it presses Play, sits through the intro and the help panels,
// and plays every level in turn with its stored solution (solutions/<chapter>/<code>.txt
// under the assets, written by zub-solve), then takes the end-of-level popup's Next. The
// touches go into the engine's input queue like a finger's, at the same moments after Zub
// first comes to rest in the level as in the solution's own run, so every flight is the
// one the solution was found with. Level 24 is finished through the boss room. One line
// per level goes to standard error; the run ends after the last level's popup.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zub {

struct AutoplayOptions {
    std::string chapter = "M";
    int lastLevel = 24;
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
