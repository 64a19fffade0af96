#include "classes/menu_navigation.h"

#include "core/engine.h"
#include "libs/sounds.h"

namespace zub {

void crossFadeTo(const std::string& scene, eng::SceneParams params) {
    eng::engine().scenes().gotoScene(scene, {eng::Effect::CrossFade, kCrossFadeMs, std::move(params)});
}

eng::Ref<eng::Button> newClickButton(eng::Group* parent, eng::ButtonDef def, double x, double y,
                                     std::function<void()> action) {
    def.onRelease = [action = std::move(action)](eng::Button&) {
        sounds().play("click");
        action();
    };
    return eng::newButton(parent, std::move(def), x, y);
}

}  // namespace zub
