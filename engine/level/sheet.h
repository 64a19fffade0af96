// Sprite-sheet modules: read-only data that tells the level runtime where each frame of a
// packed sheet image lies, what each frame is called and how many frames there are.
//
// A tileset names its sheet by path without extension ("Published/MysticForest"); the
// module name is that path with every "/" turned into "." ("Published.MysticForest"), and
// the sheet image is the path plus ".png". The game registers its modules by name at
// start-up; the level runtime finds them here. Frame indexes start at 1.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "physics/body_def.h"

namespace eng::level {

/// One frame, in content units of the sheet.
struct SheetFrame {
    double x = 0, y = 0;           ///< top-left corner of the packed rectangle in the sheet
    double width = 0, height = 0;  ///< size of the packed rectangle
    double sourceX = 0, sourceY = 0;  ///< where the packed rectangle sits in the untrimmed frame
    double sourceWidth = 0, sourceHeight = 0;  ///< size of the untrimmed frame
};

struct SpriteSheetData {
    std::vector<SheetFrame> frames;  ///< in frame-index order (index 1 first)
    double sheetContentWidth = 0, sheetContentHeight = 0;
};

/// A frame's own collision shapes, in the frame's untrimmed coordinates (origin top-left).
struct FramePhysics {
    std::vector<physics::FixtureDef> shapes;
};
using PhysicsData = std::map<std::string, FramePhysics>;

class SheetModule {
public:
    virtual ~SheetModule() = default;
    virtual SpriteSheetData getSpriteSheetData() const = 0;
    virtual PhysicsData getPhysicsData() const = 0;
    /// Frame name -> frame index (1..count), every index used once.
    virtual std::map<std::string, int> getFrameNamesMap() const = 0;
    virtual int getFramesCount() const = 0;
    /// The index of a frame name, or nothing.
    virtual std::optional<int> getFrameForName(const std::string& name) const = 0;
};

using SheetModuleFactory = std::function<std::shared_ptr<const SheetModule>()>;

/// Registers a module under its name ("Published.MysticForest"); a later registration of
/// the same name replaces the earlier one.
void registerSheetModule(const std::string& moduleName, SheetModuleFactory factory);
/// The module registered under a name, or null.
std::shared_ptr<const SheetModule> findSheetModule(const std::string& moduleName);
/// "Published/MysticForest" or "Published/MysticForest.png" -> "Published.MysticForest".
std::string sheetModuleName(const std::string& sheetPath);
/// "Published/MysticForest" -> "Published/MysticForest.png"; a path with an extension is kept.
std::string sheetImagePath(const std::string& sheetPath);

/// A sheet's frame data and frame names, as a frame-data file gives them.
struct SheetTables {
    SpriteSheetData sheet;
    std::map<std::string, int> names;
};
/// Reads the text of a frame-data file (format below) at resource-relative `path`: ""
/// and `out` filled, or the error (and `out` empty).
std::string parseSheetText(std::string_view text, const std::string& path, SheetTables& out);

/// Frame data read from a JSON file under the resource root:
/// {"sheetContentWidth", "sheetContentHeight", "frames": [{name, x, y, width, height,
/// sourceX, sourceY, sourceWidth, sourceHeight}, ...]} in index order, or from its
/// pre-parsed form (level/preparsed.h). The file is read once per path and engine resource
/// root; each call returns fresh copies.
class JsonSheetModule : public SheetModule {
public:
    explicit JsonSheetModule(std::string dataPath);
    /// Whether the data file was read and is well formed; error() says why not.
    bool ok() const;
    const std::string& error() const;

    SpriteSheetData getSpriteSheetData() const override;
    PhysicsData getPhysicsData() const override { return {}; }
    std::map<std::string, int> getFrameNamesMap() const override;
    int getFramesCount() const override;
    std::optional<int> getFrameForName(const std::string& name) const override;

    struct Data;

private:
    std::shared_ptr<const Data> data_;
};

}  // namespace eng::level
