#pragma once
// A tween of an object's alpha (every graphic and sprite on it and its active children) or its
// local position, after an optional delay, with easing, calling a completion function at the
// end. The tween is a component on the target: it runs while the target is active, in scaled
// time, and removes itself when done.
//
//   bk::Tween::alpha(*box, 0.0f, 0.5f)->setDelay(0.2f)->onComplete([] { ... });

#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bk {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

float applyEase(Ease ease, float t);

class Tween : public ComponentT<Tween> {
  public:
    enum class Kind { Alpha, Position };

    Tween() = default;
    // A copy keeps its settings but not the completion function (it belonged to the original).
    Tween(const Tween& other);

    static Tween* alpha(GameObject& target, float to, float duration);
    static Tween* move(GameObject& target, Vec3 toLocal, float duration);

    Tween* setDelay(float seconds);
    Tween* setEase(Ease ease);
    Tween* onComplete(std::function<void()> fn);
    // Start value (otherwise the value when the delay ends).
    Tween* from(float alpha);
    Tween* fromPosition(Vec3 local);

    Kind kind() const { return kind_; }
    bool finished() const { return finished_; }
    float elapsed() const { return elapsed_; }
    // Stops without completing (no completion call) and removes the tween.
    void cancel();

    void update() override;

  private:
    void applyAlpha(float a);
    float currentAlpha() const;

    Kind kind_ = Kind::Alpha;
    float duration_ = 0.0f;
    float delay_ = 0.0f;
    Ease ease_ = Ease::Linear;
    float elapsed_ = 0.0f;
    bool started_ = false;
    bool finished_ = false;
    bool hasFrom_ = false;
    float fromAlpha_ = 1.0f;
    float toAlpha_ = 1.0f;
    Vec3 fromPos_;
    Vec3 toPos_;
    std::function<void()> onComplete_;
};

}  // namespace bk
