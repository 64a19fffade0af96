#include "levelselect.h"

#include <algorithm>

#include "core/shapes.h"
#include "classes/menu_navigation.h"
#include "classes/screen_buttons.h"
#include "base/context.h"
#include "libs/controller.h"
#include "core/engine.h"
#include "libs/chapters.h"
#include "libs/databox.h"
#include "libs/scene_names.h"

namespace zub {

namespace {
constexpr int kColumns = 3;
constexpr double kFirstX = 140, kFirstY = 60, kStep = 180;
constexpr double kStarBelow = 70, kStarSize = 32;
constexpr double kContentHeight = 1136;
constexpr double kBestBelow = 102, kBestSize = 20;  ///< the best time's line under the star
constexpr double kTickX = 34, kTickY = -32, kTickRadius = 14;
}  // namespace

bool LevelSelect::hasStar(const std::string& chapter, int n) {
    const std::vector<int>& times = awardTimesFor(chapter);
    if (n < 1 || n > static_cast<int>(times.size())) return false;
    const auto record = databox().number(chapter + std::to_string(n));
    return record && *record >= times[static_cast<std::size_t>(n - 1)];
}

int LevelSelect::starCount(const std::string& chapter) {
    int count = 0;
    const int levels = chapterOf(chapter).levelCount();
    for (int n = 1; n <= levels; ++n) count += hasStar(chapter, n) ? 1 : 0;
    return count;
}

eng::Vec2 LevelSelect::cellPosition(int n) {
    const int c = (n - 1) % kColumns, r = (n - 1) / kColumns;
    return {kFirstX + kStep * c, kFirstY + kStep * r};
}

std::string LevelSelect::chapterIcon(const std::string& code) { return chapterOf(code).icon; }

void LevelSelect::create(const eng::SceneParams&) {
    chapter_ = currentChapter();
    const std::vector<int>& awardTimes = awardTimesFor(chapter_);

    eng::Group* g = &view();
    eng::newImage(g, "Backgrounds/ChapterSelect.png", 320, 480, 640, 1386);

    // The content is 1136 tall, or taller when the grid reaches further down: the rows of
    // a 24-level chapter end below 1136, and its last row, stars included, must still
    // scroll into sight. The view reaches 200 below the 640 x 960 area, so the content is
    // lengthened until the bottom margin's limit lets the last stars rise onto it.
    const int levels = static_cast<int>(awardTimes.size());
    const double gridBottom = cellPosition(levels).y + kBestBelow + kBestSize / 2;
    const double viewBelowArea = (660 + 1000 / 2) - eng::Screen::kContentHeight;  // 200
    const double lengthen = std::max(0.0, viewBelowArea - 140);  // the margin covers 140 of it
    eng::ScrollViewDef def;
    def.width = 640;
    def.height = 1000;
    def.scrollWidth = 640;
    def.scrollHeight = std::max(kContentHeight, gridBottom + lengthen);
    def.topPadding = 40;
    def.bottomPadding = 140;
    def.maskFile = "images/mask.png";
    grid_ = eng::newScrollView(g, def, 320, 660);

    for (int n = 1; n <= levels; ++n) addLevel(n, awardTimes[static_cast<std::size_t>(n - 1)]);
    progress_ = eng::newGroup(&grid_->content());
    progress_->name = "progress";
    for (int n = 1; n <= levels; ++n) addProgress(n, cells_[static_cast<std::size_t>(n - 1)]);

    // Removing the chapter select first makes it start afresh, with its tap count at 0.
    eng::ButtonDef back;
    back.defaultFile = "images/LevelSelectBackButton.png";
    back.onRelease = [](eng::Button&) {
        eng::engine().scenes().removeScene(sceneName::kChapterSelect);
        crossFadeTo(sceneName::kChapterSelect);
    };
    back_ = eng::newButton(g, back, 120, 120);

    icon_ = eng::newImage(g, chapterIcon(chapter_), 320, 55, 219, 162);
}

void LevelSelect::addLevel(int n, int awardTime) {
    eng::Group* content = &grid_->content();
    const eng::Vec2 at = cellPosition(n);
    const std::string key = chapter_ + std::to_string(n);
    Cell cell;
    cell.isOpen = databox().has(key);

    eng::ButtonDef def;
    if (cell.isOpen) {
        def.defaultFile = "images/LevelSelectUnlockedLevel.png";
        def.width = 86;
        def.height = 87;
        def.label = std::to_string(n);
        def.labelStyle = eng::TextStyle{"bold", 40};
        def.labelColor = eng::Color{1, 1, 1, 1};
        def.labelOverColor = eng::Color{0.5f, 0.5f, 0.5f, 1};
        def.id = std::to_string(n);
        def.onRelease = [code = LevelCode{chapter_, n}](eng::Button&) { crossFadeTo(sceneName::kLevel, levelParams(code)); };
    } else {
        def.defaultFile = "images/LevelSelectLockedLevel.png";
        def.isEnabled = false;
    }
    cell.button = eng::newButton(content, def, at.x, at.y);

    const double starY = at.y + kStarBelow;
    cell.emptyStar = eng::newImage(content, "images/LevelSelectNoStar.png", at.x, starY, kStarSize, kStarSize);
    const auto record = databox().number(key);
    if (cell.isOpen && record && *record >= awardTime)
        cell.star = eng::newImage(content, "images/LevelSelectStar.png", at.x, starY, kStarSize, kStarSize);
    cells_.push_back(cell);
}

void LevelSelect::addProgress(int n, Cell& cell) {
    const auto record = databox().number(chapter_ + std::to_string(n));
    if (!cell.isOpen || !record || *record <= 0) return;
    const eng::Vec2 at = cellPosition(n);
    // The tick: a green badge on the button's upper right corner.
    cell.finishedMark = eng::newGroup(progress_.get());
    cell.finishedMark->setPosition(at.x + kTickX, at.y + kTickY);
    auto rim = eng::newCircle(cell.finishedMark.get(), 0, 0, kTickRadius + 2.5);
    rim->fill = eng::Paint::solid(0.14f, 0.1f, 0.18f);
    auto badge = eng::newCircle(cell.finishedMark.get(), 0, 0, kTickRadius);
    badge->fill = eng::Paint::gradient({0.55f, 0.92f, 0.4f, 1}, {0.2f, 0.65f, 0.25f, 1});
    auto tick = std::make_shared<eng::Line>(std::vector<eng::Vec2>{{-6.5, 0.5}, {-1.5, 5.5}, {7, -5}});
    tick->strokeColor = eng::Color{1, 1, 1, 1};
    tick->strokeWidth = 4;
    cell.finishedMark->insert(tick);
    // The best time, seconds left as the popup writes them.
    cell.bestTime = eng::newText(progress_.get(), "BEST " + std::to_string(static_cast<int>(*record)), at.x,
                                 at.y + kBestBelow, eng::TextStyle{"bold", kBestSize}, eng::Color{1, 0.9f, 0.45f, 1});
}

std::vector<eng::Ref<eng::Button>> LevelSelect::buttons() const {
    std::vector<eng::Ref<eng::Button>> list;
    for (const Cell& c : cells_) list.push_back(c.button);
    list.push_back(back_);
    return list;
}

void LevelSelect::didShow(const eng::SceneParams&) {
    // Locked levels are disabled, so the keys walk the open levels in grid order, then back.
    registerScreenButtons(buttons());
    follower_ = eachframe().add([this] { followSelection(); });
}

void LevelSelect::followSelection() {
    eng::Button* selected = controller().activeVisualButton.get();
    eng::ScrollView* view = grid_.get();
    if (!selected || !view || selected->parent() != &view->content()) return;
    // The button and the stars beneath it, within the part of the view that is on screen.
    const eng::Screen& screen = eng::engine().screen;
    const eng::Vec2 top = view->contentToLocal(0, screen.origin().y);
    const eng::Vec2 bottom = view->contentToLocal(0, screen.origin().y + screen.visibleHeight());
    view->scrollToShow(selected->y - selected->height() / 2, selected->y + 70 + 16, top.y, bottom.y);
}

void LevelSelect::willHide() {
    releaseScreenButtons();
    stopFollowing();
}

void LevelSelect::destroy() { stopFollowing(); }

void LevelSelect::stopFollowing() {
    // At shutdown the shared modules may already be gone.
    if (follower_ && hasContext()) eachframe().remove(follower_);
    follower_.reset();
}

}  // namespace zub
