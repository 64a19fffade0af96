#include "Published/published_sheet.h"

namespace zub::Published {

std::string PublishedSheet::moduleName() const { return eng::level::sheetModuleName(sheetPath_); }

eng::level::JsonSheetModule PublishedSheet::data() const { return eng::level::JsonSheetModule(sheetPath_ + ".json"); }

eng::level::SpriteSheetData PublishedSheet::getSpriteSheetData() const { return data().getSpriteSheetData(); }

eng::level::PhysicsData PublishedSheet::getPhysicsData() const { return {}; }

std::map<std::string, int> PublishedSheet::getFrameNamesMap() const { return data().getFrameNamesMap(); }

int PublishedSheet::getFramesCount() const { return data().getFramesCount(); }

std::optional<int> PublishedSheet::getFrameForName(const std::string& name) const {
    return data().getFrameForName(name);
}

}  // namespace zub::Published
