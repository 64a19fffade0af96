// PublishedSheet: a sprite-sheet module of the game. Its frames come from the frame-data
// file that the art pipeline writes beside the packed sheet image ("Published/<Sheet>.json"),
// so the module and the sheet never disagree. The file is read once per resource root;
// every call returns fresh data.
#pragma once

#include <optional>
#include <string>

#include "level/sheet.h"

namespace zub::Published {

class PublishedSheet : public eng::level::SheetModule {
public:
    /// `sheetPath` as the tilesets name it, e.g. "Published/MysticForest".
    explicit PublishedSheet(std::string sheetPath) : sheetPath_(std::move(sheetPath)) {}

    const std::string& sheetPath() const { return sheetPath_; }
    /// "Published.MysticForest"
    std::string moduleName() const;

    eng::level::SpriteSheetData getSpriteSheetData() const override;
    /// No frame of the game's sheets carries its own collision shape: always empty.
    eng::level::PhysicsData getPhysicsData() const override;
    std::map<std::string, int> getFrameNamesMap() const override;
    int getFramesCount() const override;
    std::optional<int> getFrameForName(const std::string& name) const override;

private:
    /// The frame data for the engine's resource root, read at the first call for that root.
    const eng::level::JsonSheetModule& data() const;
    std::string sheetPath_;
    mutable std::optional<eng::level::JsonSheetModule> data_;
    mutable std::string dataRoot_;
};

}  // namespace zub::Published
