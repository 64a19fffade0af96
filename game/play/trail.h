// Trail: the glow that follows Zub in flight. The level scene draws it with a particle vent
// made from the flame preset; the rooms draw it with the trace emitter `myEmitter1`. The
// play core drives both through this one interface: start at a release, stop at perching,
// death and the goal, follow Zub every frame, destroy when the play ends.
#pragma once

#include <memory>

#include "core/display.h"
#include "play/room_rules.h"

namespace zub {

class Trail {
public:
    virtual ~Trail() = default;
    /// Starts emitting (and shows the emitter trail).
    virtual void start() = 0;
    /// Stops emitting. The vent lets its particles finish; the emitter trail is hidden and
    /// stopped, so its particles vanish at once.
    virtual void stop() = 0;
    /// Moves the emission point (coordinates of the group the trail was made in).
    virtual void follow(double x, double y) = 0;
    /// Removes the trail for good; every later call does nothing.
    virtual void destroy() = 0;
    virtual bool isEmitting() const = 0;
    /// The display object drawing the trail (empty once destroyed).
    virtual eng::Ref<eng::DisplayObject> node() const = 0;
};

/// Makes the trail of `kind` in `parent`, at `index` among its children (below Zub),
/// not emitting. The emitter trail is also hidden.
std::unique_ptr<Trail> newTrail(TrailKind kind, eng::Group& parent, int index);

}  // namespace zub
