/*
 * Keeps two independent static clocks. Frame time moves only when advance() is called, while the
 * wall clock is computed on each query from a source plus an offset.
 */
#include "engine/core/time.h"

#include <chrono>
#include <limits>

namespace bk {

void Time::advance(float realSeconds) {
    if (realSeconds < 0.0f) {
        realSeconds = 0.0f;
    }
    unscaledDelta_ = realSeconds;
    float capped = realSeconds > kMaxDelta ? kMaxDelta : realSeconds;
    // Scaling follows the cap, so a 2 s stall at scale 2 gives a delta of 2/3, while unscaled time
    // gains the full 2 s.
    delta_ = capped * timeScale_;
    time_ += delta_;
    unscaledTime_ += realSeconds;
    ++frameCount_;
}

void Time::reset() {
    delta_ = 0.0f;
    unscaledDelta_ = 0.0f;
    timeScale_ = 1.0f;
    time_ = 0.0;
    unscaledTime_ = 0.0;
    frameCount_ = 0;
}

int64_t DeviceClock::utcNow() {
    int64_t base = 0;
    if (source_) {
        base = source_();
    } else {
        base = std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
    }
    return saturatingAdd(base, offset_);
}

int64_t DeviceClock::saturatingAdd(int64_t a, int64_t b) {
    constexpr int64_t hi = std::numeric_limits<int64_t>::max();
    constexpr int64_t lo = std::numeric_limits<int64_t>::min();
    // Tested before adding, since signed overflow is undefined; with b positive, hi - b itself
    // cannot overflow.
    if (b > 0 && a > hi - b) {
        return hi;
    }
    if (b < 0 && a < lo - b) {
        return lo;
    }
    return a + b;
}

std::tm DeviceClock::toLocal(int64_t utc) {
    std::time_t t = static_cast<std::time_t>(utc);
    std::tm out{};
    // Fills the caller's buffer rather than the static one localtime shares.
    localtime_r(&t, &out);
    return out;
}

std::tm DeviceClock::localNow() {
    return toLocal(utcNow());
}

void DeviceClock::setSource(std::function<int64_t()> source) {
    source_ = std::move(source);
}

void DeviceClock::reset() {
    source_ = nullptr;
    offset_ = 0;
}

}  // namespace bk
