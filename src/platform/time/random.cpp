/*
 * Generates repeatable numbers from one seed. Seed fills the four state words, NextBits steps
 * them, and Int, Unit and Float map the raw bits to ranges. Each draw advances the shared state,
 * so adding or reordering calls changes the results that follow.
 */
#include "platform/time/random.h"

#include <utility>

namespace rumbler {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
__extension__ typedef unsigned __int128 U128;
// `k` must be 1 to 63, since shifting a 64-bit value by 64 is undefined.
uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::Seed(uint64_t seed) {
    seed_ = seed;
    uint64_t x = seed;
    // The generator would stay stuck on an all-zero state; SplitMix gives four different words
    // here, so at most one is zero.
    for (auto& s : state_) s = SplitMix(x);
}

// xoshiro256**
uint64_t Random::NextBits() {
    uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

int Random::Int(int a, int b) {
    if (a > b) std::swap(a, b);
    // Widened first, as the full int range has 2^32 values.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
    // Lemire's multiply-shift with rejection: unbiased for any span.
    U128 m = static_cast<U128>(NextBits()) * span;
    uint64_t low = static_cast<uint64_t>(m);
    if (low < span) {
        // This is 2^64 mod span: for a span of 6 it is 4, so low halves 0 to 3 are drawn again.
        uint64_t threshold = (0 - span) % span;
        while (low < threshold) {
            m = static_cast<U128>(NextBits()) * span;
            low = static_cast<uint64_t>(m);
        }
    }
    return static_cast<int>(a + static_cast<int64_t>(m >> 64));
}

double Random::Unit() {
    // 53 bits are what a double holds exactly, so the result stays below 1.
    return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

float Random::Float(float a, float b) {
    if (a > b) std::swap(a, b);
    float v = static_cast<float>(a + (static_cast<double>(b) - a) * Unit());
    // Rounding to float can land just above `b`.
    return v > b ? b : v;
}

}  // namespace rumbler
