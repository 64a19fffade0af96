#include "classes/hint_overlay.h"

#include <cmath>
#include <numbers>

#include "core/shapes.h"

namespace zub {

namespace {

const eng::Color kGold{1, 0.86f, 0.3f, 1};
const eng::Color kInk{0.14f, 0.1f, 0.18f, 1};
constexpr double kToRing = 26;  ///< the ring where the finger lets go

/// A ring of radius r, drawn as a closed polyline with a dark edge under a light one.
void ring(eng::Group& g, eng::Vec2 at, double r, eng::Color colour, double width) {
    std::vector<eng::Vec2> points;
    for (int i = 0; i <= 32; ++i) {
        const double a = 2 * std::numbers::pi * i / 32;
        points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    for (const auto& [c, w] : {std::pair{kInk, width + 4}, std::pair{colour, width}}) {
        auto line = std::make_shared<eng::Line>(points);
        line->setPosition(at.x, at.y);
        line->strokeColor = c;
        line->strokeWidth = w;
        g.insert(line);
    }
}

}  // namespace

void HintOverlay::show(eng::Group& parent, const HintLaunch& launch, int number, int count) {
    clear();
    group_ = eng::newGroup(&parent);
    group_->name = "hint";
    eng::Group& g = *group_;
    auto local = [&](eng::Vec2 p) { return parent.contentToLocal(p.x, p.y); };

    // The orbs to tap first.
    for (const eng::Vec2& orb : launch.orbs) ring(g, local(orb), 30, {1, 0.55f, 0.2f, 1}, 5);
    // The drag: from Zub to where the finger lets go, with an arrowhead.
    const eng::Vec2 from = local(launch.from), to = local(launch.to);
    const double len = std::hypot(to.x - from.x, to.y - from.y);
    const double ux = len > 1 ? (to.x - from.x) / len : 0, uy = len > 1 ? (to.y - from.y) / len : 0;
    const eng::Vec2 tipAt{to.x - ux * kToRing, to.y - uy * kToRing};  // the arrow stops at the ring
    for (const auto& [c, w] : {std::pair{kInk, 12.0}, std::pair{eng::Color{1, 1, 1, 0.95f}, 7.0}}) {
        auto line = eng::newLine(&g, from.x, from.y, tipAt.x, tipAt.y);
        line->strokeColor = c;
        line->strokeWidth = w;
    }
    if (len > kToRing + 30) {
        const double back = 26, side = 13;
        const std::vector<eng::Vec2> tip = {tipAt,
                                            {tipAt.x - ux * back - uy * side, tipAt.y - uy * back + ux * side},
                                            {tipAt.x - ux * back + uy * side, tipAt.y - uy * back - ux * side}};
        eng::Bounds box;
        for (const eng::Vec2& v : tip) box.add(v);
        // Placed at the centre of the vertices' box, so the tip lands where it is drawn.
        auto head = eng::newPolygon(&g, (box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2, tip);
        head->fill = eng::Paint::solid(1, 1, 1, 1);
    }
    // The path, a dot at each recorded point, over the drag line.
    for (const eng::Vec2& p : launch.path) {
        const eng::Vec2 at = local(p);
        auto shadow = eng::newCircle(&g, at.x, at.y, 6.5);
        shadow->fill = eng::Paint::solid(kInk);
        shadow->alpha = 0.6;
        auto dot = eng::newCircle(&g, at.x, at.y, 4.5);
        dot->fill = eng::Paint::solid(kGold);
    }
    ring(g, from, 40, {0.56f, 0.86f, 1, 1}, 5);
    ring(g, to, kToRing, kGold, 5);
    auto badge = eng::newCircle(&g, to.x, to.y, kToRing - 7);
    badge->fill = eng::Paint::solid(kGold);
    eng::newText(&g, std::to_string(number), to.x, to.y, {"bold", 24}, kInk);
    caption_ = eng::newText(&g, "HINT " + std::to_string(number) + " OF " + std::to_string(count), 320, 100,
                            {"bold", 30}, kGold);
    const eng::Vec2 captionAt = local({320, 100});
    caption_->setPosition(captionAt.x, captionAt.y);
}

void HintOverlay::clear() {
    if (eng::Group* g = group_.get()) g->removeSelf();
    group_.reset();
    caption_.reset();
}

std::string HintOverlay::caption() const {
    const eng::Text* t = caption_.get();
    return t ? t->text() : std::string();
}

}  // namespace zub
