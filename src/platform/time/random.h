#pragma once
#include <cstdint>

namespace rumbler {

// The engine's one random source. Every draw of the game goes through it, so a run with a seed
// and an input script repeats frame for frame. The mapping from raw bits to ranges is our own,
// so results do not depend on the standard library's distributions.
class Random {
  public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t seed() const { return seed_; }
    uint64_t NextBits();
    // Uniform in [a, b], both ends included; a > b is treated as [b, a].
    int Int(int a, int b);
    // Uniform in [a, b].
    float Float(float a, float b);
    // Uniform in [0, 1).
    double Unit();

  private:
    uint64_t seed_ = 1;
    uint64_t state_[4] = {};
};

}  // namespace rumbler
