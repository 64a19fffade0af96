/*
 * Wraps the scene manager's gotoScene so that callers choose only scene and parameters.
 */
#include "classes/menu_navigation.h"

#include "core/engine.h"

namespace zub {

void crossFadeTo(const std::string& scene, eng::SceneParams params) {
    eng::engine().scenes().gotoScene(scene, {eng::Effect::CrossFade, kCrossFadeMs, std::move(params)});
}

}  // namespace zub
