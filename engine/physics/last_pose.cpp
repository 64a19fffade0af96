// The compare of every body's packed pose with its object's before each step (see
// LastPose): four doubles of a pose in one AVX compare where the CPU has AVX, two SSE2
// compares where it has only those, and plain compares elsewhere (the browser build).
#include <cstddef>
#include <cstdint>

#include "physics/last_pose.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ZUB_POSE_AVX 1
#endif

namespace eng::physics {

namespace {

#if defined(__SSE2__)
/// The object's x, y, rotation and xScale, the four doubles in a row from x.
const double* objectPose(const LastPose& p) { return p.object->x.address(); }
#endif

#if ZUB_POSE_AVX
/// Lanes set where the object's x, y, rotation or xScale differs from the pose's four
/// (the caller drops the fourth, xScale against nothing).
__attribute__((target("avx"), always_inline)) inline __m256d lanes(const LastPose& q) {
    return _mm256_cmp_pd(_mm256_loadu_pd(objectPose(q)), _mm256_loadu_pd(q.pose), _CMP_NEQ_UQ);
}

/// The lanes of eight poses in a row, or-ed.
__attribute__((target("avx"), always_inline)) inline __m256d lanes8(const LastPose* p) {
    return _mm256_or_pd(_mm256_or_pd(_mm256_or_pd(lanes(p[0]), lanes(p[1])), _mm256_or_pd(lanes(p[2]), lanes(p[3]))),
                        _mm256_or_pd(_mm256_or_pd(lanes(p[4]), lanes(p[5])), _mm256_or_pd(lanes(p[6]), lanes(p[7]))));
}

__attribute__((target("avx"))) bool anyDiffersAvx(const LastPose* p, std::size_t n) {
    __m256d a = _mm256_setzero_pd(), b = _mm256_setzero_pd();
    const LastPose* const eights = p + (n & ~std::size_t{7});
    for (; p != eights; p += 8) a = _mm256_or_pd(a, lanes8(p));
    for (const LastPose* const end = eights + (n & 7); p != end; ++p) b = _mm256_or_pd(b, lanes(*p));
    return (_mm256_movemask_pd(_mm256_or_pd(a, b)) & 0b0111) != 0;
}

#endif

bool anyDiffersPortable(const LastPose* p, std::size_t n) {
#if defined(__SSE2__)
    // (x, y) and (rotation, xScale) against the pose's two halves; xScale's lane dropped.
    const auto half = [](const double* o, const double* q) { return _mm_cmpneq_pd(_mm_loadu_pd(o), _mm_load_pd(q)); };
    __m128d xy = _mm_setzero_pd(), turn = _mm_setzero_pd();
    for (std::size_t i = 0; i < n; ++i) {
        xy = _mm_or_pd(xy, half(objectPose(p[i]), p[i].pose));
        turn = _mm_or_pd(turn, half(objectPose(p[i]) + 2, p[i].pose + 2));
    }
    return (_mm_movemask_pd(xy) | (_mm_movemask_pd(turn) & 1)) != 0;
#else
    bool any = false;
    for (std::size_t i = 0; i < n; ++i) any |= p[i].differs();
    return any;
#endif
}

}  // namespace

LastPose::Walk LastPose::walk() {
#if ZUB_POSE_AVX
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx")) return anyDiffersAvx;
#endif
    return anyDiffersPortable;
}

LastPose::Walk LastPose::portableWalk() { return anyDiffersPortable; }

}  // namespace eng::physics
