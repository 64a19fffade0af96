/*
 * Builds the main sprite sheet's module at first use, then shares it.
 */
#include "Published/MysticForest.h"

namespace zub::Published {

const PublishedSheet& MysticForest() {
    static const PublishedSheet module("Published/MysticForest");
    return module;
}

}  // namespace zub::Published
