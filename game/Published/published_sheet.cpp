/*
 * Answers each frame query from a JSON module that data() loads on demand and keeps, while physics
 * data is always empty.
 */
#include "Published/published_sheet.h"

#include "core/engine.h"

namespace zub::Published {

std::string PublishedSheet::moduleName() const { return eng::level::sheetModuleName(sheetPath_); }

const eng::level::JsonSheetModule& PublishedSheet::data() const {
    const std::string& root = eng::engine().files.resourceRoot.native();
    // A changed resource root or a module that is not ok causes a reload, so a failed read is
    // tried again at the next call. Reloading replaces the object behind earlier references.
    if (!data_ || !data_->ok() || dataRoot_ != root) {
        data_.emplace(sheetPath_ + ".json");
        dataRoot_ = root;
    }
    return *data_;
}

eng::level::SpriteSheetData PublishedSheet::getSpriteSheetData() const { return data().getSpriteSheetData(); }

eng::level::PhysicsData PublishedSheet::getPhysicsData() const { return {}; }

std::map<std::string, int> PublishedSheet::getFrameNamesMap() const { return data().getFrameNamesMap(); }

int PublishedSheet::getFramesCount() const { return data().getFramesCount(); }

std::optional<int> PublishedSheet::getFrameForName(const std::string& name) const {
    return data().getFrameForName(name);
}

}  // namespace zub::Published
