#pragma once
// The sky's pure rules: how many repeated sky pieces a building of so many floors needs, how
// far the building may scroll, how high clouds fly and which cloud comes. Lengths are in units
// of the reference screen (640 x 1136) unless a scale is given.
//
// Two measures of the building are used on purpose: the piece count reckons 105 a storey and
// 290.5 on top, the scroll clamp 108 a storey and 289; both count the entrance and the rooftop
// as two more storeys.

namespace backdrop_rules {

// The height of the status display over the sky and of the menu strip under it: the sky shows
// the reference height less both.
constexpr float kStatusHeight = 111.0f;
constexpr float kMenuHeight = 90.0f;

// Repeated sky pieces needed over the first one for `floors` floors at the screen scale `s`
// (0 when the building fits without repeats).
int backgroundNum(int floors, float s, float refH);

// The lowest anchored y the scroll content may take for `floors` floors with `repeats` sky
// pieces over the first (the content's y at the bottom of the sky is refH x repeats); 0 when the
// building fits the visible sky.
float scrollLimit(int floors, float refH, int repeats);

// The highest a cloud flies over the sky's middle: (floors + 1) x 108, at least half the screen.
float cloudMaxHeight(int floors, float refH);

// The three cloud templates.
enum class CloudKind { Small, Normal, Big };
// The cloud a draw r in [0, 1] gives: small up to 0.4, normal up to 0.8, else big.
CloudKind cloudKind(float r);

// Where a cloud of width w starts: just off the side it comes from.
float cloudStartX(bool rightMove, float refW, float w);
// Whether a cloud at x has gone 100 past the side it heads for.
bool cloudGone(bool rightMove, float x, float refW);

}  // namespace backdrop_rules
