/*
 * Plain arithmetic without state, which backdrop.cpp feeds with the saved floor count and the
 * screen size.
 */
#include "game/mansion/backdrop_rules.h"

#include <algorithm>

namespace backdrop_rules {

int backgroundNum(int floors, float s, float refH) {
    const float f = static_cast<float>(floors + 2);
    // Comes to s x (105 x f + 290.5). At scale 1 four floors give 920.5, which fits the 935
    // visible, so no repeat; five give 1025.5, so one.
    const float limit = f * (s * 105.0f) + (s * 343.0f + s * 105.0f * -0.5f);
    float d = s * (refH - kStatusHeight - kMenuHeight);
    int count = 0;
    // Whole screens are added unscaled, as the sky pieces themselves are; a bound keeps a
    // broken scale from spinning here.
    while (limit > d && count < 10000) {
        d += refH;
        ++count;
    }
    return count;
}

float scrollLimit(int floors, float refH, int repeats) {
    const float top = static_cast<float>(floors + 2) * 108.0f + 289.0f;
    const float visible = refH - kStatusHeight - kMenuHeight;
    if (top <= visible) {
        return 0.0f;
    }
    // Ten floors reach 12 x 108 + 289 = 1585, which is 650 over the visible 935; with one repeat
    // the limit is 1136 - 650 = 486.
    return refH * static_cast<float>(repeats) - (top - visible);
}

float cloudMaxHeight(int floors, float refH) {
    return std::max(static_cast<float>(floors + 1) * 108.0f, refH / 2.0f);
}

CloudKind cloudKind(float r) {
    if (r <= 0.4f) {
        return CloudKind::Small;
    }
    if (r <= 0.8f) {
        return CloudKind::Normal;
    }
    return CloudKind::Big;
}

float cloudStartX(bool rightMove, float refW, float w) {
    return rightMove ? -refW / 2.0f - w / 2.0f : refW / 2.0f + w / 2.0f;
}

bool cloudGone(bool rightMove, float x, float refW) {
    return rightMove ? x > refW / 2.0f + 100.0f : x < -refW / 2.0f - 100.0f;
}

}  // namespace backdrop_rules
