// maker_backdrop: the maker's screen that the splash and the loading screen share: a
// vertical gradient from blue-violet at the top to deep navy at the bottom, and the
// maker's logo at the centre of the content area.
#pragma once

#include "core/image.h"
#include "core/shapes.h"

namespace zub {

/// A rectangle of w x h centred at (320, 480) filled with the maker's gradient.
eng::Ref<eng::Rect> newMakerGradient(eng::Group* parent, double w, double h);
/// The logo "images/QUORVA_Logo.png", 415 x 190, at (320, 480).
eng::Ref<eng::Image> newMakerLogo(eng::Group* parent);

}  // namespace zub
