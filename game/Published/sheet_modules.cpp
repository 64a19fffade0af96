#include "Published/sheet_modules.h"

#include "Published/MegaRing.h"
#include "Published/MysticForest.h"
#include "core/engine.h"
#include "level/tileset.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace zub::Published {

void registerSheetModules() {
    for (const PublishedSheet* m : {&MysticForest(), &MegaRing()}) {
        // The modules live for the whole run; the registry holds them without owning them.
        std::shared_ptr<const eng::level::SheetModule> shared(m, [](const eng::level::SheetModule*) {});
        eng::level::registerSheetModule(m->moduleName(), [shared] { return shared; });
    }
}

void preloadTilesets() {
    const auto dir = eng::engine().files.resolveResource("Published");
    if (!dir) return;
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(*dir, ec))
        if (f.path().extension() == ".tsj") names.push_back(f.path().filename().string());
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        std::string error;
        // A tileset that does not read is reported by the level that uses it.
        if (auto ts = eng::level::loadTileset("Published/" + name, error)) eng::level::tilesetFrames(*ts, error);
    }
}

}  // namespace zub::Published
