#include "play/trail.h"

#include "core/console.h"
#include "particles/emitter.h"
#include "particles/vent.h"
#include "core/watched.h"

namespace zub {

namespace {

namespace pt = eng::particles;

/// The level trail: the flame preset recoloured blue, a narrow upward fan, particles that
/// shrink by 2 % a frame and fall back under a light gravity.
pt::VentDef levelTrailDef() {
    pt::VentDef d = pt::flamePreset();
    d.colors = {{0, 0.5f, 1, 1}, {0, 0.2f, 1, 1}, {0.2f, 0.1f, 0.2f, 1}};
    d.colorChangeTo = eng::Color{0, 0.1f, 0.1f, 1};
    d.colorChangeMs = 600;
    d.angleMin = 80;
    d.angleMax = 100;
    d.scaleFactorX = d.scaleFactorY = 0.98;
    d.gravityX = 0;
    d.gravityY = 0.3;
    return d;
}

class VentTrail final : public Trail {
public:
    VentTrail(eng::Group& parent, int index) {
        auto vent = std::make_shared<pt::Vent>(levelTrailDef());
        parent.insert(index, vent);
        vent_ = vent;
        ventAt_.set(vent.get());
    }
    void start() override { vent_->start(); }
    void stop() override { vent_->stop(); }
    void follow(double x, double y) override {
        if (pt::Vent* v = ventAt_.get()) v->setEmitPoint(x, y);
    }
    void destroy() override {
        if (vent_) vent_->removeSelf();
        vent_.reset();
        ventAt_.set(nullptr);
    }
    bool isEmitting() const override { return vent_ && vent_->isEmitting(); }
    eng::Ref<eng::DisplayObject> node() const override { return vent_; }

private:
    eng::Ref<pt::Vent> vent_;
    eng::Watched<pt::Vent> ventAt_;  ///< the same vent, followed every frame
};

/// The room trail `myEmitter1`, from "emitters/trace.pex". A description that cannot be
/// loaded leaves an emitter with the built-in defaults, so the room still plays.
class EmitterTrail final : public Trail {
public:
    EmitterTrail(eng::Group& parent, int index) {
        auto desc = pt::loadPex("emitters/trace.pex", "emitters/texture.png");
        if (!desc) eng::diag("trail: emitters/trace.pex could not be loaded; using a plain emitter");
        auto em = std::make_shared<pt::Emitter>(desc ? *desc : pt::EmitterDesc{});
        parent.insert(index, em);
        myEmitter1_ = em;
        em->stop();
        em->hide();
    }
    void start() override {
        myEmitter1_->start();
        myEmitter1_->show();
    }
    void stop() override {
        myEmitter1_->hide();
        myEmitter1_->stop();
    }
    void follow(double x, double y) override { myEmitter1_->setPosition(x, y); }
    void destroy() override {
        if (myEmitter1_) {
            myEmitter1_->stop();
            myEmitter1_->removeSelf();
        }
        myEmitter1_.reset();
    }
    bool isEmitting() const override { return myEmitter1_ && myEmitter1_->isEmitting(); }
    eng::Ref<eng::DisplayObject> node() const override { return myEmitter1_; }

private:
    eng::Ref<pt::Emitter> myEmitter1_;
};

}  // namespace

std::unique_ptr<Trail> newTrail(TrailKind kind, eng::Group& parent, int index) {
    if (kind == TrailKind::Emitter) return std::make_unique<EmitterTrail>(parent, index);
    return std::make_unique<VentTrail>(parent, index);
}

}  // namespace zub
