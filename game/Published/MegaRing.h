// Published.MegaRing: the module of the one-frame sheet holding the big ring "MFMegaRing".
#pragma once

#include "Published/published_sheet.h"

namespace zub::Published {

const PublishedSheet& MegaRing();

}  // namespace zub::Published
