/*
 * Runs a clock for each layer, poses the object from the clip of the layer's current state and
 * sends the clip's events. Each update first starts the default state on idle layers, then
 * advances the layers in index order, so a higher layer overwrites what a lower one wrote to the
 * same property. The clock is in clip lengths and is not wrapped, which lets a wait see that a
 * looping state has played through once. Event handlers may call back into the animator or destroy
 * it, so the advance loop checks its state again after each message.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace bk {

namespace {
// Keeps advance() from dividing by zero on a clip of no length.
constexpr float kMinLength = 1e-4f;

float clipLength(const ClipPtr& clip) {
    return clip ? std::max(clip->length, kMinLength) : 1.0f;
}
}  // namespace

// This is 32-bit FNV-1a. The arithmetic is unsigned so that overflow wraps; the returned int can
// be negative.
int Animator::stringToHash(const std::string& text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

std::string Animator::layerName(int layer) {
    return layer == 0 ? "Base Layer" : "Layer " + std::to_string(layer);
}

// Creates missing layers up to the index: asking for layer 2 of an empty animator makes three.
// Growing the vector can move the layers, so a Layer pointer must not be kept across a call that
// may add one.
Animator::Layer* Animator::layer(int index) {
    if (index < 0) {
        return nullptr;
    }
    if (static_cast<size_t>(index) >= layers_.size()) {
        layers_.resize(static_cast<size_t>(index) + 1);
    }
    return &layers_[static_cast<size_t>(index)];
}

const Animator::Layer* Animator::layer(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= layers_.size()) {
        return nullptr;
    }
    return &layers_[static_cast<size_t>(index)];
}

void Animator::addState(const std::string& name, ClipPtr clip, int layerIndex) {
    Layer* l = layer(layerIndex);
    if (l == nullptr) {
        return;
    }
    l->states[name] = {name, std::move(clip)};
    if (l->defaultState.empty()) {
        l->defaultState = name;
    }
}

void Animator::setDefaultState(const std::string& name, int layerIndex) {
    if (Layer* l = layer(layerIndex)) {
        l->defaultState = name;
    }
}

bool Animator::hasState(const std::string& name, int layerIndex) const {
    const Layer* l = layer(layerIndex);
    return l != nullptr && l->states.count(name) > 0;
}

void Animator::play(const std::string& name, int layerIndex, float normalizedTime) {
    Layer* l = layer(layerIndex);
    if (l == nullptr || l->states.count(name) == 0) {
        Log::warning("Animator on " + gameObject().name() + ": no state \"" + name +
                     "\" on layer " + std::to_string(layerIndex));
        return;
    }
    l->current = name;
    l->normalizedTime = normalizedTime;
    l->fresh = true;
    // Lets advance() notice a restart of the same state, which comparing names would miss.
    ++l->serial;
    const State& s = l->states[name];
    if (s.clip) {
        // Poses the object now, without waiting for the next update. A start time of 2.25 samples
        // a looping clip at 0.25 of its length and any other clip at its end.
        float t = s.clip->loop ? std::fmod(normalizedTime, 1.0f) : std::min(normalizedTime, 1.0f);
        s.clip->sample(gameObject(), t * clipLength(s.clip));
    }
}

AnimatorStateInfo Animator::currentState(int layerIndex) const {
    AnimatorStateInfo info;
    const Layer* l = layer(layerIndex);
    if (l == nullptr || l->current.empty()) {
        return info;
    }
    auto it = l->states.find(l->current);
    if (it == l->states.end()) {
        return info;
    }
    info.name = l->current;
    info.shortNameHash = stringToHash(l->current);
    info.fullPathHash = stringToHash(layerName(layerIndex) + "." + l->current);
    info.normalizedTime = l->normalizedTime;
    info.length = clipLength(it->second.clip);
    info.loop = it->second.clip && it->second.clip->loop;
    return info;
}

void Animator::startDefaults() {
    for (size_t i = 0; i < layers_.size(); ++i) {
        Layer& l = layers_[i];
        if (l.current.empty() && !l.defaultState.empty()) {
            play(l.defaultState, static_cast<int>(i));
        }
    }
}

void Animator::onEnable() {
    startDefaults();
}

// Clearing the current state is what makes startDefaults() begin the default again at the next
// enable; the old state does not resume.
void Animator::onDisable() {
    for (Layer& l : layers_) {
        l.current.clear();
        l.normalizedTime = 0.0f;
    }
}

void Animator::update() {
    // States added after the object was enabled start their default here.
    startDefaults();
    advance(Time::deltaTime());
}

void Animator::advance(float seconds) {
    Ref<Animator> self(this);
    for (size_t i = 0; i < layers_.size(); ++i) {
        if (!self) {
            return;
        }
        Layer* l = &layers_[i];
        if (l->current.empty()) {
            continue;
        }
        // This shared pointer keeps the clip, and the events that the due list points into, alive
        // even if a handler replaces the state.
        ClipPtr clip = l->states[l->current].clip;
        float len = clipLength(clip);
        // Event times are compared a hair ahead so that steps summing to a boundary in
        // floating point (30 steps of 1/30) still reach it in the frame they should.
        constexpr float kAhead = 1e-4f;
        float prev = (l->fresh ? l->normalizedTime - 1e-6f : l->normalizedTime) + kAhead;
        l->fresh = false;
        // At speed 2, a step of 0.1 s on a 4 s clip adds 0.05.
        l->normalizedTime += seconds * speed / len;
        float now = l->normalizedTime + kAhead;
        if (!clip) {
            continue;
        }
        float t =
            clip->loop ? std::fmod(l->normalizedTime, 1.0f) : std::min(l->normalizedTime, 1.0f);
        clip->sample(gameObject(), t * len);
        if (clip->events.empty()) {
            continue;
        }
        // Events between the previous and the new time, in time order.
        struct Due {
            float at;
            const AnimationEvent* e;
        };
        std::vector<Due> due;
        if (clip->loop) {
            for (const auto& e : clip->events) {
                // Finds the first loop in which the event lies past prev. With prev 1.9, now 2.3
                // and an event at 0.2, first is 2 and the event is due at 2.2. A step spanning
                // several loops queues the event once for each.
                float first = std::floor(prev - e.normalizedTime) + 1.0f;
                for (float n = std::max(first, 0.0f); n + e.normalizedTime <= now; n += 1.0f) {
                    if (n + e.normalizedTime > prev) {
                        due.push_back({n + e.normalizedTime, &e});
                    }
                }
            }
        } else if (prev < 1.0f) {
            for (const auto& e : clip->events) {
                // Leaving out prev and including now gives an event on the border between two
                // steps to just one of them.
                if (e.normalizedTime > prev && e.normalizedTime <= now) {
                    due.push_back({e.normalizedTime, &e});
                }
            }
        }
        // The looping case queues event by event, not by time, so sorting is needed. Being stable,
        // it keeps events at equal times in clip order.
        std::stable_sort(due.begin(), due.end(),
                         [](const Due& x, const Due& y) { return x.at < y.at; });
        uint64_t serial = l->serial;
        for (const Due& d : due) {
            gameObject().sendMessage(d.e->message, d.e->argument);
            if (!self) {
                return;
            }
            // The handler may have added a layer and moved the vector's storage, so the pointer is
            // fetched again.
            l = &layers_[i];
            if (l->serial != serial || l->current.empty()) {
                break;  // the handler started another state
            }
        }
    }
}

StatePlayedOnce::StatePlayedOnce(Animator* animator, int layer) {
    init(animator, layer, animator != nullptr ? animator->currentState(layer).fullPathHash : 0);
}

void StatePlayedOnce::init(Animator* animator, int layer, int stateHash) {
    animator_ = animator;
    layer_ = layer;
    hash_ = stateHash;
}

// A restart of the same state keeps the hash and sets the time back, so the wait then lasts
// through the new run.
bool StatePlayedOnce::keepWaiting() {
    Animator* a = animator_.get();
    if (a == nullptr || a->destroyed()) {
        return false;
    }
    AnimatorStateInfo info = a->currentState(layer_);
    return info.fullPathHash == hash_ && info.normalizedTime < 1.0f;
}

}  // namespace bk
