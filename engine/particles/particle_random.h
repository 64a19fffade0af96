// ParticleRandom: the generator particle sources draw their particles' spread from. It
// only decides how a trail or a burst looks, never what happens in play, so it is a small
// one (SplitMix64: one 64-bit word of state, a few instructions a number) rather than the
// engine's shared Random, whose Mersenne twister refills a 624-word table every 624
// numbers: about 10k instructions landing in whichever frame draws the 624th, the first
// frame a source emits included. Seeded, so a run gives the same particles every time.
#pragma once

#include <cstdint>

namespace eng::particles {

/// The generator's constants, defined in particle_random.cpp: read from memory, each add
/// and multiply of a number takes its constant as an operand, where one the compiler knows
/// is first written into a register of its own (two instructions for one, in every draw).
struct MixTerms {
    std::uint64_t m1, m2;
    std::uint64_t ahead[24];  ///< the state's steps k draws ahead, k from 0
};
extern const MixTerms kMixTerms;

class ParticleRandom {
public:
    explicit ParticleRandom(std::uint64_t seed) : state_(seed) {}
    /// 64 random bits, for a source that cuts one draw into several smaller numbers.
    std::uint64_t bits() { return mix(state_ += kMixTerms.ahead[1]); }
    /// A number in [0, 1), with 53 random bits.
    double unit() { return static_cast<double>(bits() >> 11) * 0x1.0p-53; }
    /// Passes over one number, as drawing it would: the state is a counter that each draw
    /// moves on by the same step.
    void skip() { state_ += kStep; }
    /// Passes over `n` numbers.
    void skip(unsigned n) { state_ += kStep * n; }
    /// The bits the `k`-th draw from now gives (k from 1), without drawing: each number
    /// depends on its place in the stream alone, so a source may work out several at once
    /// from a copy of the generator and pass over them all with one skip(n).
    std::uint64_t ahead(unsigned k) const { return mix(state_ + (k < 24 ? kMixTerms.ahead[k] : kStep * k)); }
    /// The k-th draw from now as unit() * 2 - 1 (in [-1, 1)), scaled by 2^52: a whole
    /// number from -2^52 to 2^52 - 1, as a double. unit() * 2 - 1 is exactly this times
    /// 2^-52 (both steps of it are exact), so v × (unit() * 2 - 1) is exactly
    /// (v 2^-52) × this whenever v 2^-52 is exact.
    double aheadSigned(unsigned k) const {
        // (bits >> 11) is below 2^53, so it and the difference are exact.
        return static_cast<double>(static_cast<std::int64_t>(ahead(k) >> 11)) - 0x1.0p52;
    }

    static constexpr std::uint64_t kStep = 0x9e3779b97f4a7c15ull;
    static constexpr std::uint64_t kM1 = 0xbf58476d1ce4e5b9ull, kM2 = 0x94d049bb133111ebull;

private:
    static std::uint64_t mix(std::uint64_t z) {
        z = (z ^ (z >> 30)) * kMixTerms.m1;
        z = (z ^ (z >> 27)) * kMixTerms.m2;
        return z ^ (z >> 31);
    }
    std::uint64_t state_;
};

}  // namespace eng::particles
