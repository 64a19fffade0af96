// menu: the chapter select. Three chapter buttons store their chapter code ("M", "C",
// "S") under "currentScene" and open the level select; the back button returns to the
// main menu. The coming-soon button hides the bonus chapter "F": every tap starts its own
// 2000 ms check, which opens level 1 of "F" when "M24" holds a best time and more than
// five taps have been counted, and otherwise clears the count.
//
// The checks are not cancelled when the screen is left: a check that passes later still
// opens the bonus chapter. So the tap count lives in a shared cell that the pending checks
// hold, never in the scene, and the checks touch nothing of the scene.
//
// Under each chapter button the screen shows how many of its levels have their award.
#pragma once

#include <memory>
#include <vector>

#include "base/game_scene.h"
#include "core/button.h"
#include "core/image.h"

namespace zub {

class ChapterSelect : public GameScene {
public:
    static constexpr double kTapCheckMs = 2000;
    static constexpr int kTapsNeeded = 6;
    /// The award count's line below a chapter button's centre.
    static constexpr double kCountBelow = 135;

    void create(const eng::SceneParams&) override;
    void didShow(const eng::SceneParams&) override;
    void willHide() override;

    /// Taps of the coming-soon button counted since the last check cleared them.
    int tapCount() const { return *taps_; }
    /// The buttons in drawing order: Mystic Forest, Swamp, Castle, coming soon, back.
    const std::vector<eng::Ref<eng::Button>>& buttons() const { return buttons_; }
    /// The award counts ("5 / 24") of the Mystic Forest, the Swamp and the Castle.
    const std::vector<eng::Ref<eng::Text>>& awardCounts() const { return awardCounts_; }

private:
    void tapComingSoon();

    std::shared_ptr<int> taps_ = std::make_shared<int>(0);
    std::vector<eng::Ref<eng::Button>> buttons_;
    std::vector<eng::Ref<eng::Text>> awardCounts_;
};

}  // namespace zub
