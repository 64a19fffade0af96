// menu_navigation: how the menu screens change scene and how their buttons sound. Every
// move between menus is a cross-fade of 333 ms; every menu button but the level select's
// plays "click" before its action runs.
#pragma once

#include <functional>
#include <string>

#include "core/button.h"
#include "core/scene.h"

namespace zub {

constexpr double kCrossFadeMs = 333;

/// Goes to a scene with the menus' cross-fade, handing it `params`.
void crossFadeTo(const std::string& scene, eng::SceneParams params = {});

/// A push button whose release plays "click" and then runs `action`.
eng::Ref<eng::Button> newClickButton(eng::Group* parent, eng::ButtonDef def, double x, double y,
                                     std::function<void()> action);

}  // namespace zub
