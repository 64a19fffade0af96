/*
 * Builds the gradient and logo as separate objects, both centred on (320, 480); the caller picks
 * the parent and the gradient's size.
 */
#include "classes/maker_backdrop.h"

namespace zub {

eng::Ref<eng::Rect> newMakerGradient(eng::Group* parent, double w, double h) {
    auto rect = eng::newRect(parent, 320, 480, w, h);
    rect->fill = eng::Paint::gradient(eng::Color{0.373f, 0.39f, 0.768f, 1}, eng::Color{0.1f, 0.1f, 0.27f, 1});
    return rect;
}

eng::Ref<eng::Image> newMakerLogo(eng::Group* parent) {
    return eng::newImage(parent, "images/QUORVA_Logo.png", 320, 480, 415, 190);
}

}  // namespace zub
