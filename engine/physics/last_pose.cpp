// The search for the bodies whose objects were moved or turned, before a step in which a
// pose was written (see LastPose): four doubles of a pose in one AVX compare where the CPU has AVX, two SSE2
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

__attribute__((target("avx"))) std::size_t firstDifferingAvx(const LastPose* p, std::size_t from, std::size_t n) {
    std::size_t i = from;
    // Eight at a time until a block holds one; then one by one (the first is in that block).
    for (; i + 8 <= n; i += 8)
        if (_mm256_movemask_pd(lanes8(p + i)) & 0b0111) break;
    for (; i < n; ++i)
        if (_mm256_movemask_pd(lanes(p[i])) & 0b0111) return i;
    return n;
}

#endif

std::size_t firstDifferingPortable(const LastPose* p, std::size_t from, std::size_t n) {
    for (std::size_t i = from; i < n; ++i) {
#if defined(__SSE2__)
        // (x, y) and (rotation, xScale) against the pose's two halves; xScale's lane dropped.
        const double* o = objectPose(p[i]);
        const int xy = _mm_movemask_pd(_mm_cmpneq_pd(_mm_loadu_pd(o), _mm_load_pd(p[i].pose)));
        const int turn = _mm_movemask_pd(_mm_cmpneq_pd(_mm_loadu_pd(o + 2), _mm_load_pd(p[i].pose + 2)));
        if ((xy | (turn & 1)) != 0) return i;
#else
        if (p[i].differs()) return i;
#endif
    }
    return n;
}

}  // namespace

LastPose::Find LastPose::find() {
#if ZUB_POSE_AVX
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx")) return firstDifferingAvx;
#endif
    return firstDifferingPortable;
}

LastPose::Find LastPose::portableFind() { return firstDifferingPortable; }

}  // namespace eng::physics
