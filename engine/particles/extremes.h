// The larger and the smaller of two doubles as the processor's max and min instructions
// give them: a > b ? a : b and a < b ? a : b, the second operand whenever the comparison is
// false (a NaN, or zeros of either sign). std::max(lo, v) is maxOf(v, lo) and
// std::clamp(v, lo, hi) is minOf(hi, maxOf(lo, v)), for every value: one instruction each
// for what the compiler otherwise writes as compares and branches.
#pragma once

namespace eng::particles {

#if (defined(__x86_64__) || defined(__i386__)) && defined(__SSE2__) && defined(__GNUC__)
[[gnu::always_inline]] inline double maxOf(double a, double b) {
    asm("maxsd %1, %0" : "+x"(a) : "x"(b));
    return a;
}
[[gnu::always_inline]] inline double minOf(double a, double b) {
    asm("minsd %1, %0" : "+x"(a) : "x"(b));
    return a;
}
#else
[[gnu::always_inline]] inline double maxOf(double a, double b) { return a > b ? a : b; }
[[gnu::always_inline]] inline double minOf(double a, double b) { return a < b ? a : b; }
#endif

/// std::max(lo, v), which is lo < v ? v : lo.
[[gnu::always_inline]] inline double atLeast(double lo, double v) { return maxOf(v, lo); }

}  // namespace eng::particles
