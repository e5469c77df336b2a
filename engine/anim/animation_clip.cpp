/*
 * Builds clips out of keyframe tracks and poses an object from them. The builder calls append a
 * track or event and return the clip, so they can be chained. Sampling walks the tracks in the
 * order they were added, finds each target by path from the root and writes the value for the
 * given time straight into its transform, colours or sprites. It changes nothing in the clip, so
 * one clip can pose many objects. Events are only stored here; the animator sends them.
 */
#include "engine/anim/animation_clip.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/world/sprite_renderer.h"

namespace bk {

namespace {
template <class T, class Lerp>
T sampleKeys(const std::vector<std::pair<float, T>>& keys, float t, Lerp lerpFn) {
    if (t <= keys.front().first) {
        return keys.front().second;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].first) {
            const auto& a = keys[i - 1];
            const auto& b = keys[i];
            float span = b.first - a.first;
            // The earlier comparisons failed, so t is past key a. When two keys share a time, that
            // exact time gives the first one's value and later times blend from the second, which
            // makes a hard jump.
            float u = span > 0.0f ? (t - a.first) / span : 1.0f;
            return lerpFn(a.second, b.second, u);
        }
    }
    return keys.back().second;
}

Vec3 lerpVec(Vec3 a, Vec3 b, float u) {
    return {lerp(a.x, b.x, u), lerp(a.y, b.y, u), lerp(a.z, b.z, u)};
}
Color lerpColor(Color a, Color b, float u) {
    return {lerp(a.r, b.r, u), lerp(a.g, b.g, u), lerp(a.b, b.b, u), lerp(a.a, b.a, u)};
}

// Passes fn a reference to each colour so it can change it in place. It asks only for components
// of g itself, so fading children takes a track for each of them.
template <class Fn>
void forColoured(GameObject& g, Fn&& fn) {
    for (Graphic* gr : g.getComponents<Graphic>()) {
        fn(gr->color);
    }
    for (SpriteRenderer* sr : g.getComponents<SpriteRenderer>()) {
        fn(sr->color);
    }
}
}  // namespace

AnimationClip& AnimationClip::position(std::string path, std::vector<std::pair<float, Vec3>> keys) {
    AnimationTrack t;
    t.path = std::move(path);
    t.property = AnimProperty::Position;
    t.vectorKeys = std::move(keys);
    tracks.push_back(std::move(t));
    return *this;
}

AnimationClip& AnimationClip::scale(std::string path, std::vector<std::pair<float, Vec3>> keys) {
    AnimationTrack t;
    t.path = std::move(path);
    t.property = AnimProperty::Scale;
    t.vectorKeys = std::move(keys);
    tracks.push_back(std::move(t));
    return *this;
}

// Angles are blended as plain numbers, not along the shorter way round: halfway from 350 to 10 is
// 180.
AnimationClip& AnimationClip::rotation(std::string path,
                                       std::vector<std::pair<float, float>> keys) {
    AnimationTrack t;
    t.path = std::move(path);
    t.property = AnimProperty::Rotation;
    t.floatKeys = std::move(keys);
    tracks.push_back(std::move(t));
    return *this;
}

AnimationClip& AnimationClip::color(std::string path, std::vector<std::pair<float, Color>> keys) {
    AnimationTrack t;
    t.path = std::move(path);
    t.property = AnimProperty::Color;
    t.colorKeys = std::move(keys);
    tracks.push_back(std::move(t));
    return *this;
}

AnimationClip& AnimationClip::alpha(std::string path, std::vector<std::pair<float, float>> keys) {
    AnimationTrack t;
    t.path = std::move(path);
    t.property = AnimProperty::Alpha;
    t.floatKeys = std::move(keys);
    tracks.push_back(std::move(t));
    return *this;
}

AnimationClip& AnimationClip::sprite(std::string path,
                                     std::vector<std::pair<float, SpritePtr>> keys) {
    AnimationTrack t;
    t.path = std::move(path);
    t.property = AnimProperty::Sprite;
    t.spriteKeys = std::move(keys);
    tracks.push_back(std::move(t));
    return *this;
}

// The time is a fraction of the clip, unlike key times: 0.5 on a 2 s clip is at 1 s. Events may be
// added in any order, as Animator::advance() sorts the ones that are due.
AnimationClip& AnimationClip::event(float normalizedTime, std::string message,
                                    MessageArg argument) {
    events.push_back({normalizedTime, std::move(message), std::move(argument)});
    return *this;
}

// The caller wraps or clamps t for looping. If two tracks write the same property of one object,
// the later track wins.
void AnimationClip::sample(GameObject& root, float t) const {
    for (const AnimationTrack& track : tracks) {
        GameObject* target = &root;
        if (!track.path.empty()) {
            Transform* found = root.transform().find(track.path);
            // A path that finds nothing skips only this track; the rest of the clip still applies.
            if (found == nullptr) {
                continue;
            }
            target = &found->gameObject();
        }
        Transform& tr = target->transform();
        switch (track.property) {
            case AnimProperty::Position:
                if (!track.vectorKeys.empty()) {
                    tr.localPosition = sampleKeys(track.vectorKeys, t, lerpVec);
                }
                break;
            case AnimProperty::Scale:
                if (!track.vectorKeys.empty()) {
                    tr.localScale = sampleKeys(track.vectorKeys, t, lerpVec);
                }
                break;
            case AnimProperty::Rotation:
                if (!track.floatKeys.empty()) {
                    tr.localRotation =
                        sampleKeys(track.floatKeys, t,
                                   [](float a, float b, float u) { return lerp(a, b, u); });
                }
                break;
            case AnimProperty::Color:
                if (!track.colorKeys.empty()) {
                    Color c = sampleKeys(track.colorKeys, t, lerpColor);
                    // This overwrites alpha too, so an alpha track for the same object has to be
                    // added after the colour track to show.
                    forColoured(*target, [&](Color& dst) { dst = c; });
                }
                break;
            case AnimProperty::Alpha:
                if (!track.floatKeys.empty()) {
                    float a = sampleKeys(track.floatKeys, t,
                                         [](float x, float y, float u) { return lerp(x, y, u); });
                    forColoured(*target, [&](Color& dst) { dst.a = a; });
                }
                break;
            case AnimProperty::Sprite:
                if (!track.spriteKeys.empty()) {
                    // Starting from the first key covers times before it; after that the last key
                    // at or before t wins. Keys at 0, 0.1 and 0.2 give the second sprite at t =
                    // 0.15.
                    SpritePtr s = track.spriteKeys.front().second;
                    for (const auto& k : track.spriteKeys) {
                        if (k.first <= t) {
                            s = k.second;
                        }
                    }
                    for (Image* im : target->getComponents<Image>()) {
                        im->sprite = s;
                    }
                    for (SpriteRenderer* sr : target->getComponents<SpriteRenderer>()) {
                        sr->sprite = s;
                    }
                }
                break;
        }
    }
}

}  // namespace bk
