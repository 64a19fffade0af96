#include "Published/sheet_modules.h"

#include "Published/MegaRing.h"
#include "Published/MysticForest.h"

namespace zub::Published {

void registerSheetModules() {
    for (const PublishedSheet* m : {&MysticForest(), &MegaRing()}) {
        // The modules live for the whole run; the registry holds them without owning them.
        std::shared_ptr<const eng::level::SheetModule> shared(m, [](const eng::level::SheetModule*) {});
        eng::level::registerSheetModule(m->moduleName(), [shared] { return shared; });
    }
}

}  // namespace zub::Published
