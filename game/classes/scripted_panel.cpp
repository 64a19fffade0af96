/*
 * The closing tween goes through lastTween, and its completion runs finish, which ends the panel's
 * open state and lets the level go.
 */
#include "classes/scripted_panel.h"

#include "core/engine.h"
#include "libs/databox.h"

namespace zub {

ScriptedPanel::ScriptedPanel(eng::Group* g, std::function<void()> startPhysics, std::string doneKey)
    : Panel(g), startPhysics_(std::move(startPhysics)), doneKey_(std::move(doneKey)) {}

void ScriptedPanel::lastTween(eng::Ref<eng::DisplayObject> target, eng::TweenDef def) {
    auto self = eng::Ref<ScriptedPanel>(std::static_pointer_cast<ScriptedPanel>(shared_from_this()));
    // Replaces any onComplete the caller put in def.
    def.onComplete = [self] {
        if (ScriptedPanel* panel = self.get()) panel->finish();
    };
    eng::engine().tweens.to(std::move(target), std::move(def));
}

void ScriptedPanel::finish() {
    // Set first, so isOpen is already false when the level is released.
    finished_ = true;
    if (Shade* s = shade.get()) s->hide();
    releaseLevel(startPhysics_);
    databox().set(doneKey_, true);
}

}  // namespace zub
