// Published.MysticForest: the module of the main sprite sheet (Zub, the monsters, the
// forest, castle and swamp pieces, the level-select and chapter-select art).
#pragma once

#include "Published/published_sheet.h"

namespace zub::Published {

const PublishedSheet& MysticForest();

}  // namespace zub::Published
