/*
 * Produces random numbers from one shared 64-bit state, with queued values taking precedence in
 * value(). The float range is built on value() and so follows the script, while the integer range
 * draws from next24() directly and leaves the queue untouched.
 */
#include "engine/core/random.h"

namespace bk {

uint32_t Random::next24() {
    // splitmix64: small, fast, good enough for a game, and identical on every platform.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<uint32_t>(z >> 40);  // 24 bits
}

float Random::value() {
    if (!scripted_.empty()) {
        float v = scripted_.front();
        scripted_.pop_front();
        return v;
    }
    // 0 .. 2^24 inclusive over 2^24 gives [0, 1] with both ends reachable.
    uint32_t n = next24();
    // Only the top draw, 0xFFFFFF, takes a second draw; if that one is odd the result is exactly
    // 1.0.
    uint32_t m = (n == 0xFFFFFFu && (next24() & 1u)) ? 0x1000000u : n;
    return static_cast<float>(m) / static_cast<float>(0x1000000u);
}

int Random::range(int a, int b) {
    if (b <= a) {
        return a;
    }
    // Widening first keeps b - a from overflowing. For a = 3 and b = 7 the span is 4, the
    // remainder is 0 to 3, and the result is 3 to 6.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a));
    uint64_t draw = (static_cast<uint64_t>(next24()) << 24) | next24();
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(draw % span));
}

float Random::range(float a, float b) {
    float lo = a < b ? a : b;
    float hi = a < b ? b : a;
    float v = lo + (hi - lo) * value();
    // Catches rounding just past the upper end, and also a scripted value above 1.
    if (v > hi) {
        v = hi;
    }
    return v;
}

void Random::seed(uint64_t s) {
    state_ = s * 0x2545F4914F6CDD1Dull + 1;
}

void Random::script(std::initializer_list<float> values) {
    for (float v : values) {
        scripted_.push_back(v);
    }
}

void Random::clearScript() {
    scripted_.clear();
}

void Random::reset() {
    state_ = 0x9E3779B97F4A7C15ull;
    scripted_.clear();
}

}  // namespace bk
