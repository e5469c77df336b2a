#pragma once
// The game clock: the device's time as whole seconds since 1970 (UTC).

#include <cstdint>

// Static only.
class TimeTool {
  public:
    // Seconds of _unixEpoch after 1970-01-01 00:00:00 UTC (the epoch itself).
    static constexpr int64_t _unixEpoch = 0;

    // Now in whole seconds, saturated to the stored 32-bit form.
    static int32_t getNowUnixTime();
    // Seconds since "LastUnitTime" (absent reads 0), computed in 64 bits and saturated.
    static int32_t getTimeProgress();

    // Saturates a 64-bit time to the 32-bit form the preferences keep.
    static int32_t saturate(int64_t seconds);
};
