#pragma once
// The game's one random source. Seedable; tests can script the draws of value().

#include <cstdint>
#include <deque>

namespace bk {

class Random {
  public:
    // Uniform in [0, 1], both ends reachable.
    static float value();
    // Integer in [a, b): b is excluded; a >= b returns a.
    static int range(int a, int b);
    // Float in [a, b], both ends included; a > b is accepted (the range is swapped).
    static float range(float a, float b);

    static void seed(uint64_t s);
    // Queue exact results for the next calls of value() (and of the float range, which is
    // built on it); once used up, the generator takes over again.
    static void script(std::initializer_list<float> values);
    static void clearScript();
    static void reset();

  private:
    static uint32_t next24();
    static inline uint64_t state_ = 0x9E3779B97F4A7C15ull;
    static inline std::deque<float> scripted_;
};

}  // namespace bk
