// ParticleRandom: the generator particle sources draw their particles' spread from. It
// only decides how a trail or a burst looks, never what happens in play, so it is a small
// one (SplitMix64: one 64-bit word of state, a few instructions a number) rather than the
// engine's shared Random, whose Mersenne twister refills a 624-word table every 624
// numbers: about 10k instructions landing in whichever frame draws the 624th, the first
// frame a source emits included. Seeded, so a run gives the same particles every time.
#pragma once

#include <cstdint>

namespace eng::particles {

class ParticleRandom {
public:
    explicit ParticleRandom(std::uint64_t seed) : state_(seed) {}
    /// 64 random bits, for a source that cuts one draw into several smaller numbers.
    std::uint64_t bits() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    /// A number in [0, 1), with 53 random bits.
    double unit() { return static_cast<double>(bits() >> 11) * 0x1.0p-53; }
    /// Passes over one number, as drawing it would: the state is a counter that each draw
    /// moves on by the same step.
    void skip() { state_ += 0x9e3779b97f4a7c15ull; }

private:
    std::uint64_t state_;
};

}  // namespace eng::particles
