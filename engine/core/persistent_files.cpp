#include "core/persistent_files.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng {

void commitPersistentFiles() {
#ifdef __EMSCRIPTEN__
    // The page's storage script (web/storage.js) owns the mirror and its order.
    EM_ASM({
        if (Module['commitFiles']) Module['commitFiles']();
    });
#endif
}

}  // namespace eng
