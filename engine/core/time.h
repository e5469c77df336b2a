#pragma once
// Frame time, the device clock and the audio clock. All injectable for tests.

#include <cstdint>
#include <ctime>
#include <functional>

namespace bk {

class Time {
  public:
    static float deltaTime() { return delta_; }                  // scaled, capped
    static float unscaledDeltaTime() { return unscaledDelta_; }  // real
    static float timeScale() { return timeScale_; }
    static void setTimeScale(float s) { timeScale_ = s < 0.0f ? 0.0f : s; }
    static double time() { return time_; }  // scaled seconds since start
    static double unscaledTime() { return unscaledTime_; }
    static double realtimeSinceStartup() { return unscaledTime_; }
    static int64_t frameCount() { return frameCount_; }
    static float maximumDeltaTime() { return kMaxDelta; }

    // Advances one frame by `realSeconds` (called by the engine's frame loop).
    static void advance(float realSeconds);
    static void reset();

    static constexpr float kMaxDelta = 1.0f / 3.0f;

  private:
    static inline float delta_ = 0.0f;
    static inline float unscaledDelta_ = 0.0f;
    static inline float timeScale_ = 1.0f;
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline int64_t frameCount_ = 0;
};

// The device's wall clock. The default reads the system clock; tests and the script driver
// replace it or move it with an offset.
class DeviceClock {
  public:
    // Whole seconds since 1970-01-01 UTC, 64-bit.
    static int64_t utcNow();
    // Broken-down local time of utcNow().
    static std::tm localNow();
    // Broken-down local time of any UTC second.
    static std::tm toLocal(int64_t utc);

    // Replace the source (nullptr restores the system clock).
    static void setSource(std::function<int64_t()> source);
    // Seconds added to whatever the source says ("set-clock +3600"). Sums saturate at the ends
    // of the 64-bit range instead of wrapping, here and in utcNow().
    static void setOffset(int64_t seconds) { offset_ = seconds; }
    static void addOffset(int64_t seconds) { offset_ = saturatingAdd(offset_, seconds); }
    static int64_t offset() { return offset_; }
    static void reset();

    // a + b, held at the nearest end of the 64-bit range when it does not fit.
    static int64_t saturatingAdd(int64_t a, int64_t b);

  private:
    static inline std::function<int64_t()> source_;
    static inline int64_t offset_ = 0;
};

}  // namespace bk
