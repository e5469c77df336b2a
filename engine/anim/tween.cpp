/*
 * Moves one value of the target, its alpha or its local position, from a start to an end over
 * time. The factories add the component and the chained setters adjust it before it runs. Each
 * update adds to the elapsed time, waits out the delay, fixes the start value once, then writes
 * the eased value until the end, where the tween removes itself and calls the completion function.
 */
#include "engine/anim/tween.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "engine/world/sprite_renderer.h"

namespace bk {

float applyEase(Ease ease, float t) {
    t = clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            // Both halves meet at 0.5 when t is 0.5, so there is no jump.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    }
    return t;
}

Tween::Tween(const Tween& other)
    : ComponentT(other),
      kind_(other.kind_),
      duration_(other.duration_),
      delay_(other.delay_),
      ease_(other.ease_),
      elapsed_(other.elapsed_),
      started_(other.started_),
      finished_(other.finished_),
      hasFrom_(other.hasFrom_),
      fromAlpha_(other.fromAlpha_),
      toAlpha_(other.toAlpha_),
      fromPos_(other.fromPos_),
      toPos_(other.toPos_) {}

Tween* Tween::alpha(GameObject& target, float to, float duration) {
    auto* t = target.addComponent<Tween>();
    t->kind_ = Kind::Alpha;
    t->toAlpha_ = to;
    t->duration_ = duration;
    return t;
}

Tween* Tween::move(GameObject& target, Vec3 toLocal, float duration) {
    auto* t = target.addComponent<Tween>();
    t->kind_ = Kind::Position;
    t->toPos_ = toLocal;
    t->duration_ = duration;
    return t;
}

Tween* Tween::setDelay(float seconds) {
    delay_ = seconds;
    return this;
}
Tween* Tween::setEase(Ease ease) {
    ease_ = ease;
    return this;
}
Tween* Tween::onComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return this;
}
Tween* Tween::from(float a) {
    hasFrom_ = true;
    fromAlpha_ = a;
    return this;
}
Tween* Tween::fromPosition(Vec3 local) {
    hasFrom_ = true;
    fromPos_ = local;
    return this;
}

// Setting the finished flag makes any later update() return at once.
void Tween::cancel() {
    finished_ = true;
    onComplete_ = nullptr;
    Engine::destroy(this);
}

// The first graphic found stands for the whole group, then the first sprite, or 1 if there is
// neither. applyAlpha() then gives all of them the same alpha, so differing start values are not
// kept.
float Tween::currentAlpha() const {
    for (Graphic* g : gameObject().getComponentsInChildren<Graphic>()) {
        return g->color.a;
    }
    for (SpriteRenderer* s : gameObject().getComponentsInChildren<SpriteRenderer>()) {
        return s->color.a;
    }
    return 1.0f;
}

void Tween::applyAlpha(float a) {
    for (Graphic* g : gameObject().getComponentsInChildren<Graphic>()) {
        g->color.a = a;
    }
    for (SpriteRenderer* s : gameObject().getComponentsInChildren<SpriteRenderer>()) {
        s->color.a = a;
    }
}

void Tween::update() {
    if (finished_) {
        return;
    }
    elapsed_ += Time::deltaTime();
    if (elapsed_ < delay_) {
        return;
    }
    if (!started_) {
        started_ = true;
        if (!hasFrom_) {
            fromAlpha_ = currentAlpha();
            fromPos_ = transform().localPosition;
        }
    }
    // With a delay of 0.2 and a duration of 0.5, an elapsed time of 0.45 gives u = 0.5. It may
    // pass 1 on the last step; applyEase() clamps it, so the end value is not overshot.
    float u = duration_ > 0.0f ? (elapsed_ - delay_) / duration_ : 1.0f;
    float e = applyEase(ease_, u);
    if (kind_ == Kind::Alpha) {
        applyAlpha(lerp(fromAlpha_, toAlpha_, e));
    } else {
        transform().localPosition = {lerp(fromPos_.x, toPos_.x, e), lerp(fromPos_.y, toPos_.y, e),
                                     lerp(fromPos_.z, toPos_.z, e)};
    }
    if (u >= 1.0f) {
        finished_ = true;
        // Held in a local and called last, so the callback does not rely on the tween still
        // existing.
        auto done = std::move(onComplete_);
        onComplete_ = nullptr;
        Engine::destroy(this);
        if (done) {
            done();
        }
    }
}

}  // namespace bk
