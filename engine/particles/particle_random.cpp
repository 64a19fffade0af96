#include "particles/particle_random.h"

namespace eng::particles {

namespace {
constexpr MixTerms makeTerms() {
    MixTerms t{ParticleRandom::kM1, ParticleRandom::kM2, {}};
    for (std::uint64_t k = 0; k < 24; ++k) t.ahead[k] = ParticleRandom::kStep * k;
    return t;
}
}  // namespace

constexpr MixTerms kMixTerms = makeTerms();

}  // namespace eng::particles
