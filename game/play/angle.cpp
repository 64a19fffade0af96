/*
 * Turns atan2's angle by 90 degrees and wraps it: up-left gives -45, so 315.
 */
#include "play/angle.h"

#include <cmath>

namespace zub {

double angleBetween(double x1, double y1, double x2, double y2) {
    double a = std::atan2(y2 - y1, x2 - x1) * 180.0 / 3.14159265358979323846 + 90.0;
    if (a < 0) a += 360.0;
    return std::fmod(a, 360.0);
}

}  // namespace zub
