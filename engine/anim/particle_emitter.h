#pragma once
// A small particle emitter for smoke and sparkle: particles leave the object at a rate (and an
// optional burst at play), fly in a direction with a spread under gravity, grow or shrink, fade
// from one colour to another, and die after their lifetime. Positions are in the object's local
// units, so an emitter on a canvas works in canvas units and one in the world in world units.
// It has its own random source: playing effects never disturbs the game's seeded draws.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/world/render.h"
#include "engine/world/sprite.h"

namespace bk {

class ParticleEmitter : public ComponentT<ParticleEmitter>, public CustomDrawer {
  public:
    SpritePtr sprite;  // none: plain squares
    bool playOnAwake = true;
    bool loop = false;
    float duration = 1.0f;  // seconds of emission per play (each loop)
    float rate = 20.0f;     // particles per second while emitting
    int burst = 0;          // particles at the start of each play
    int maxParticles = 200;
    float lifetime = 1.0f;
    float lifetimeJitter = 0.0f;  // +- seconds
    float speed = 1.0f;
    float speedJitter = 0.0f;
    float direction = 90.0f;  // degrees, 90 is up
    float spread = 30.0f;     // +- degrees around the direction
    float radius = 0.0f;      // particles start within this distance of the centre
    Vec2 gravity = {0.0f, 0.0f};
    float startSize = 0.2f;
    float endSize = 0.2f;
    Color startColor = Color::white();
    Color endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    int order = 0;
    uint32_t seed = 1;

    void play();
    // Stops emitting; particles already out live on.
    void stop();
    void clear();
    bool isPlaying() const { return emitting_; }
    // Emitting or with particles still alive.
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void onEnable() override;
    void update() override;
    // Advances the simulation (update calls it with the frame time).
    void simulate(float seconds);
    void draw(DrawContext& context) override;
    int sortingOrder() const override { return order; }

  private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0.0f;
        float life = 1.0f;
    };
    float random01();
    void emit();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emitClock_ = 0.0f;
    float carry_ = 0.0f;
    uint32_t state_ = 0;
};

}  // namespace bk
