#include "level/level.h"

#include <cmath>

#include "core/engine.h"
#include "core/watched.h"
#include "level/builder.h"
#include "level/mover.h"

namespace eng::level {

std::string Problem::line() const {
    // Names and messages may quote the document's own bytes: they are printed safely.
    return printableBytes(file + ": " + (node.empty() ? "" : node + ": ") + message);
}

std::string LoadResult::error() const { return problems.empty() ? std::string() : problems.front().line(); }

LoadResult load(const std::string& path, const LoadOptions& options) { return Builder(path, options).run(); }

// ---- Mover --------------------------------------------------------------------------------

Vec2 Level::Mover::at(double t) const {
    if (periodMs <= 0) return start;
    const double swing = (1 - std::cos(2 * kPi * (t / periodMs + phase))) / 2;
    return start + move * swing;
}

void Level::Mover::advance(double ms) {
    Node* n = node.get();
    if (!n) return;
    if (body.valid()) {
        // Steer the body so that the coming step ends on the path.
        if (!body.isWorldRunning()) return;
        const Vec2 target = at(clockMs + ms);
        const double dt = ms / 1000.0;
        body.setLinearVelocity((target.x - n->x) / dt, (target.y - n->y) / dt);
        if (spin != 0) body.setAngularVelocity(spin);
        clockMs += ms;
        return;
    }
    clockMs += ms;
    const Vec2 p = at(clockMs);
    if (move.x != 0 || move.y != 0) n->setPosition(p.x, p.y);
    if (spin != 0) n->rotation = startRotation + spin * clockMs / 1000.0;
}

// ---- Level --------------------------------------------------------------------------------

Level::Level() = default;

Level::~Level() { stopFrameWork(); }

void Level::startFrameWork() {
    if (frameListener_ || (animations_.size() == 0 && movers_.empty()) || !hasEngine()) return;
    engine_ = &engine();
    // The listener is taken out when the level goes, unless another engine runs then: it
    // reaches the level through a pointer the level tells when it goes, which reads as a
    // load (a Ref would ask the level's control block and removed flag every frame).
    frameListener_ = engine_->enterFrame.add([self = Watched<Level>(this)] {
        if (Level* l = self.get()) l->frame();
    });
}

void Level::stopFrameWork() {
    if (frameListener_ && hasEngine() && &engine() == engine_) engine_->enterFrame.remove(frameListener_);
    frameListener_ = 0;
    engine_ = nullptr;
}

void Level::onRemoved() {
    // The runtime's own per-frame work ends with the document; bodies of its nodes go at
    // the world's next step, so no contact callback reaches them.
    stopFrameWork();
    Node::onRemoved();
}

void Level::frame() {
    animations_.frame(engine_->clock.frame());
    for (auto& m : movers_) m->advance(kFrameMs);
}

}  // namespace eng::level
