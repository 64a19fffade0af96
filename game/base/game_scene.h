// GameScene: the base of every scene of the game (menus, the reload scene and the three
// play scenes), for the back key on Android and Windows phones. `gotoPreviousScene` is what the back key does in the scene: nothing (the
// platform's default back behaviour), an operation called with the scene, or the name of
// a scene to slide to from the right. No scene of the game sets it at present.
#pragma once

#include <functional>
#include <string>
#include <variant>

#include "core/scene.h"

namespace zub {

class GameScene : public eng::Scene {
public:
    using PreviousSceneHook = std::variant<std::monostate, std::function<void(GameScene&)>, std::string>;
    PreviousSceneHook gotoPreviousScene;
};

}  // namespace zub
