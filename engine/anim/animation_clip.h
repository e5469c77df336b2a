#pragma once
// An animation clip: a length, keyframe tracks on the animated object or its children (by path),
// and events at normalised times (0 start, 1 end) that send a message by name to the animated
// object. Key times are seconds within the clip; values between keys are interpolated linearly
// (sprites switch at their key).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/message.h"
#include "engine/world/sprite.h"

namespace bk {

class GameObject;

enum class AnimProperty { Position, Scale, Rotation, Color, Alpha, Sprite };

struct AnimationTrack {
    std::string path;  // "" is the animated object itself; else a child path ("Body/Arm")
    AnimProperty property = AnimProperty::Position;
    std::vector<std::pair<float, Vec3>> vectorKeys;  // position, scale
    std::vector<std::pair<float, float>> floatKeys;  // rotation (degrees), alpha
    std::vector<std::pair<float, Color>> colorKeys;  // colour
    std::vector<std::pair<float, SpritePtr>> spriteKeys;
};

struct AnimationEvent {
    float normalizedTime = 0.0f;
    std::string message;
    MessageArg argument;
};

class AnimationClip {
  public:
    AnimationClip() = default;
    AnimationClip(std::string clipName, float seconds, bool looping = false)
        : name(std::move(clipName)), length(seconds), loop(looping) {}

    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    AnimationClip& position(std::string path, std::vector<std::pair<float, Vec3>> keys);
    AnimationClip& scale(std::string path, std::vector<std::pair<float, Vec3>> keys);
    AnimationClip& rotation(std::string path, std::vector<std::pair<float, float>> keys);
    AnimationClip& color(std::string path, std::vector<std::pair<float, Color>> keys);
    AnimationClip& alpha(std::string path, std::vector<std::pair<float, float>> keys);
    AnimationClip& sprite(std::string path, std::vector<std::pair<float, SpritePtr>> keys);
    AnimationClip& event(float normalizedTime, std::string message, MessageArg argument = {});

    // Applies every track at `seconds` into the clip to `root` and its children.
    void sample(GameObject& root, float seconds) const;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace bk
