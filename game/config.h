// config: the display configuration read before the first frame: the 640 x 960 content
// area, letterboxed and centred, and the image suffix rule ("@2x" from a content scale
// of 1.5, "@4x" from 2). No frame rate is set here; the engine runs at 60 frames a second.
#pragma once

#include <string>

namespace zub::config {

constexpr double kContentWidth = 640;
constexpr double kContentHeight = 960;

struct ImageSuffix {
    std::string suffix;
    double minScale;
};
/// From the largest to the smallest: the first whose minimum the scale reaches is used.
inline const ImageSuffix kImageSuffixes[] = {{"@4x", 2.0}, {"@2x", 1.5}};

}  // namespace zub::config
