/*
 * Reads the device clock as 32-bit seconds and measures the time since a stored moment, clamping
 * where a plain cast would wrap.
 */
#include "game/foundation/time_tool.h"

#include <limits>

#include "engine/core/time.h"
#include "engine/io/prefs.h"
#include "game/foundation/data_key.h"

int32_t TimeTool::saturate(int64_t seconds) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(seconds < lo ? lo : (seconds > hi ? hi : seconds));
}

int32_t TimeTool::getNowUnixTime() {
    return saturate(bk::DeviceClock::utcNow() - _unixEpoch);
}

int32_t TimeTool::getTimeProgress() {
    const int64_t last = bk::Prefs::getInt(PrefKey::LAST_UNIT_TIME, 0);
    // Widened before subtracting: 2,000,000,000 less a stored -1,000,000,000 is 3,000,000,000,
    // which saturates to 2,147,483,647.
    return saturate(static_cast<int64_t>(getNowUnixTime()) - last);
}
