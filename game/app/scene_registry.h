// scene_registry: every scene of the game, registered by name with the scene manager.
#pragma once

#include "core/scene.h"

namespace zub {

/// Registers each scene of the game under its name.
void registerScenes(eng::SceneManager& scenes);

}  // namespace zub
