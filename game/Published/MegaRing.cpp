/*
 * Builds the big ring's sheet module at first use, then shares it.
 */
#include "Published/MegaRing.h"

namespace zub::Published {

const PublishedSheet& MegaRing() {
    static const PublishedSheet module("Published/MegaRing");
    return module;
}

}  // namespace zub::Published
