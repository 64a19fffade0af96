// angleBetween: the compass angle from one point to another, in degrees: 0 straight up,
// 90 right, 180 down, 270 left (y grows downward), from 0 up to but not including 360.
#pragma once

namespace zub {

double angleBetween(double x1, double y1, double x2, double y2);

}  // namespace zub
