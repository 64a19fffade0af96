// levelselect: the levels of the current chapter (the code stored under "currentScene")
// as a scrolling grid of three columns. A level is open when its record exists and gets a
// star when the record reaches its award time; a tap on an open level enters it. The
// grid reflects the store at the moment the scene is made. Its buttons make no sound.
// Beside the grid's own parts, a layer above them shows the player's progress: a finished
// level (a best time above 0) carries a green tick on its button and its best time under
// its star.
#pragma once

#include <string>
#include <vector>

#include "base/game_scene.h"
#include "core/button.h"
#include "core/image.h"
#include "core/scroll_view.h"
#include "libs/eachframe.h"

namespace zub {

class LevelSelect : public GameScene {
public:
    /// One level of the grid, in the scroll view's content coordinates.
    struct Cell {
        eng::Ref<eng::Button> button;
        eng::Ref<eng::Image> emptyStar;
        eng::Ref<eng::Image> star;  ///< empty when the level has no star
        eng::Ref<eng::Group> finishedMark;  ///< the tick on a finished level's button
        eng::Ref<eng::Text> bestTime;       ///< "BEST 41" under a finished level's star
        bool isOpen = false;
    };

    /// Whether level n (from 1) of a chapter has its star: its record reaches its award time.
    static bool hasStar(const std::string& chapter, int n);
    /// How many levels of a chapter have their star.
    static int starCount(const std::string& chapter);

    /// Centre of level n's button (from 1) in the grid.
    static eng::Vec2 cellPosition(int n);
    /// The chapter icon shown for a chapter code.
    static std::string chapterIcon(const std::string& code);

    void create(const eng::SceneParams&) override;
    void didShow(const eng::SceneParams&) override;
    void willHide() override;
    void destroy() override;

    const std::string& chapter() const { return chapter_; }
    const std::vector<Cell>& cells() const { return cells_; }
    eng::Ref<eng::ScrollView> grid() const { return grid_; }
    eng::Ref<eng::Image> icon() const { return icon_; }
    /// The buttons in drawing order: level 1 to the last, then back.
    std::vector<eng::Ref<eng::Button>> buttons() const;

private:
    void addLevel(int n, int awardTime);
    /// The tick and the best time of a finished level, in the progress layer.
    void addProgress(int n, Cell& cell);
    /// Scrolls the grid so that the level the controller has selected is in sight.
    void followSelection();
    void stopFollowing();
    std::shared_ptr<FrameListener> follower_;

    std::string chapter_;
    std::vector<Cell> cells_;
    eng::Ref<eng::ScrollView> grid_;
    eng::Ref<eng::Group> progress_;  ///< above the grid's buttons and stars
    eng::Ref<eng::Button> back_;
    eng::Ref<eng::Image> icon_;
};

}  // namespace zub
