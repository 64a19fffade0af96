// menu_navigation: how the menu screens change scene. Every move between menus is a
// cross-fade of 333 ms.
#pragma once

#include <string>

#include "core/scene.h"

namespace zub {

constexpr double kCrossFadeMs = 333;

/// Goes to a scene with the menus' cross-fade, handing it `params`.
void crossFadeTo(const std::string& scene, eng::SceneParams params = {});

}  // namespace zub
