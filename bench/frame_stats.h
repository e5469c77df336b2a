#pragma once
// Figures the benchmarks report over their measured frames.

#include <algorithm>
#include <vector>

namespace bench {

// The median of `v` (the mean of the middle two for an even count); 0 for no values.
inline double medianOf(std::vector<double> v) {
    if (v.empty()) {
        return 0.0;
    }
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

}  // namespace bench
