/*
 * Emits, moves and draws short-lived particles. Starting play resets the emission clock and sends
 * out the burst; each step then ages, moves and removes the existing particles before emitting new
 * ones, so a new particle first moves in the next step. Emission and particle life are separate,
 * so particles finish their flight after emission ends.
 */
#include "engine/anim/particle_emitter.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace bk {

// Xorshift can never leave a zero state, hence the substitute. The top 24 bits fit a float
// exactly, giving values from 0 up to but not including 1.
float ParticleEmitter::random01() {
    // xorshift32
    uint32_t x = state_ != 0 ? state_ : 0x9e3779b9u;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    state_ = x;
    return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
}

void ParticleEmitter::play() {
    if (state_ == 0) {
        state_ = seed != 0 ? seed : 1;
    }
    emitting_ = true;
    emitClock_ = 0.0f;
    carry_ = 0.0f;
    for (int i = 0; i < burst; ++i) {
        emit();
    }
}

void ParticleEmitter::stop() {
    emitting_ = false;
}

void ParticleEmitter::clear() {
    particles_.clear();
}

void ParticleEmitter::onEnable() {
    if (playOnAwake) {
        play();
    }
}

void ParticleEmitter::emit() {
    if (static_cast<int>(particles_.size()) >= maxParticles) {
        return;
    }
    Particle p;
    float ang = (direction + (random01() * 2.0f - 1.0f) * spread) * 3.14159265f / 180.0f;
    float sp = speed + (random01() * 2.0f - 1.0f) * speedJitter;
    p.velocity = {std::cos(ang) * sp, std::sin(ang) * sp};
    if (radius > 0.0f) {
        float a = random01() * 6.2831853f;
        // The square root spreads points evenly over the disc; without it they would crowd the
        // centre.
        float r = radius * std::sqrt(random01());
        p.position = {std::cos(a) * r, std::sin(a) * r};
    }
    p.life = std::max(0.01f, lifetime + (random01() * 2.0f - 1.0f) * lifetimeJitter);
    particles_.push_back(p);
}

void ParticleEmitter::update() {
    simulate(Time::deltaTime());
}

void ParticleEmitter::simulate(float dt) {
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!emitting_) {
        return;
    }
    emitClock_ += dt;
    float emitTime = dt;
    if (emitClock_ >= duration) {
        if (loop) {
            emitClock_ = std::fmod(emitClock_, std::max(duration, 1e-3f));
            for (int i = 0; i < burst; ++i) {
                emit();
            }
        } else {
            // Counts only the part of the step before the end: with duration 1, clock 1.05 and dt
            // 0.1, it is 0.05.
            emitTime = dt - (emitClock_ - duration);
            emitting_ = false;
        }
    }
    // Keeps fractions between steps: 20 per second at 0.02 s adds 0.4, so the third step emits one
    // and carries 0.2.
    carry_ += rate * std::max(emitTime, 0.0f);
    while (carry_ >= 1.0f) {
        carry_ -= 1.0f;
        emit();
    }
}

void ParticleEmitter::draw(DrawContext& ctx) {
    const Transform& t = transform();
    Vec3 s = t.lossyScale();
    float scale = std::fabs(s.y) * ctx.pixelsPerUnit;
    for (const auto& p : particles_) {
        float u = p.life > 0.0f ? clamp01(p.age / p.life) : 1.0f;
        Color c = {lerp(startColor.r, endColor.r, u), lerp(startColor.g, endColor.g, u),
                   lerp(startColor.b, endColor.b, u), lerp(startColor.a, endColor.a, u)};
        if (c.a <= 0.0f) {
            continue;
        }
        float size = lerp(startSize, endSize, u) * scale;
        Vec2 screen = ctx.toScreen(t.transformPoint(p.position));
        ctx.list.quad(sprite, screen, {size, size}, 0.0f, c);
    }
}

}  // namespace bk
