/*
 * Packs a level code for a scene change and reads it back when the scene is entered.
 */
#include "libs/scene_names.h"

namespace zub {

eng::SceneParams levelParams(const LevelCode& code) { return code; }

std::optional<LevelCode> levelOf(const eng::SceneParams& params) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the next
    // type can be tried.
    if (const LevelCode* code = std::any_cast<LevelCode>(&params)) return *code;
    if (const int* n = std::any_cast<int>(&params)) return LevelCode{currentChapter(), *n};
    return std::nullopt;
}

}  // namespace zub
