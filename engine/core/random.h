// Random: the one shared, seedable pseudo-random generator. The same seed gives the same
// sequence on every machine (no implementation-defined distributions are used).
#pragma once

#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    explicit Random(std::uint64_t seed = 5489u) : gen_(static_cast<std::uint32_t>(seed)) {}
    void seed(std::uint64_t s) { gen_.seed(static_cast<std::uint32_t>(s)); }
    /// A whole number from lo to hi, both included (lo when hi < lo).
    int range(int lo, int hi);
    /// A number in [0, 1).
    double unit();

private:
    std::mt19937 gen_;
};

}  // namespace eng
