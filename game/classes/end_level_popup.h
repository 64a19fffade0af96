// end_level_popup: the panel every level and follow-on room ends in. Made hidden with its
// scene and shown once with the outcome; it picks one of four layouts (award, completion,
// return from the sky room, failure), plays the matching sound, slides down from the top
// to the middle of the screen over a shade, and offers Menu, Restart, Help, Next and the
// sound toggle. Next leads on to the following level, across chapter ends (the chapter
// table's next chapter); after the last level of a chapter that leads nowhere ("S", the
// bonus chapter), a Passed stamp drops in instead.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "classes/hint_overlay.h"
#include "classes/panel.h"
#include "classes/sound_toggle.h"
#include "core/image.h"
#include "libs/chapters.h"

namespace zub {

/// The time the sky room's goal reports: above any clock's, it selects the return layout.
constexpr int kSkyRoomGoalTime = 100;

/// How a level or room ended.
struct Outcome {
    bool isWin = false;  ///< completed with a new best time above the award time
    std::optional<int> levelId;
    int timeLeft = 0;  ///< 0 for every loss, 100 for the goal of the sky room
    std::optional<int> bestScore;
};

struct EndLevelPopupParams {
    eng::Group* g = nullptr;  ///< the scene's view
    std::optional<int> levelId;
    /// The level scene's popup: it counts the failures of its level and, after three in a
    /// row, offers a hint from the level's stored solution (libs/hints.h).
    bool offersHints = false;
};

class EndLevelPopup : public Panel {
public:
    enum class Layout { None, Award, Completion, Return, Failure };

    /// Popups are made with newEndLevelPopup.
    explicit EndLevelPopup(const EndLevelPopupParams& params = {});

    /// Shows the layout for the outcome over a new shade and slides the popup in.
    void show(const Outcome& outcome);
    /// The layout the outcome chose (None until shown).
    static Layout layoutFor(const Outcome& outcome);
    Layout layout() const { return layout_; }

    /// Buttons in the order the controller walks them: Menu, Restart, Help, Next, Sound on, Sound off.
    std::vector<eng::Ref<eng::Button>> buttons() const;
    /// The number n of the failure banner "images/GG" + n + ".png".
    int bannerNumber() const { return bannerNumber_; }
    /// The hint drawn by the last press of the hint button (launch `hintShown()`, from 1).
    const HintOverlay& hintOverlay() const { return hintOverlay_; }
    int hintShown() const { return hintShown_; }

    eng::Ref<eng::Image> background, banner, title, failedTitle, medal, noMedal, passed;
    eng::Ref<eng::Text> timeLine, bestLine;
    eng::Ref<eng::Button> help, menu, restart, next;
    /// Beside the failure layout's row, when the level offers a hint.
    eng::Ref<eng::Button> hint;
    SoundToggle sound;

private:
    friend eng::Ref<EndLevelPopup> newEndLevelPopup(const EndLevelPopupParams& params);
    void build();
    /// Places every part for the layout and the screen's lower edge.
    void placeParts();
    void applyChapterEndRule(const Outcome& outcome);
    void dropPassedStamp();
    void onNext();
    /// Notes the outcome for the hints and shows the hint button when a hint is due.
    void offerHint(bool failed);
    /// Shows the next launch of the level's stored solution over the halted level.
    void showNextHint();

    std::optional<int> levelId_;
    bool offersHints_ = false;
    HintOverlay hintOverlay_;
    int hintShown_ = 0;
    int bannerNumber_ = 1;
    Layout layout_ = Layout::None;
};

/// Makes the popup in params.g and returns it, hidden.
eng::Ref<EndLevelPopup> newEndLevelPopup(const EndLevelPopupParams& params);

/// The seed the popup gives the shared generator for a time in whole seconds: the number
/// formed by the first six characters of the time's decimal text read backwards.
std::uint64_t reversedTimeSeed(std::int64_t seconds);

}  // namespace zub
