/*
 * Throws dust, sparkles and old-builder figures around a room or storey under construction, and
 * lifts a new storey into place. Coroutines on the room choose when and where, in the room's own
 * coordinates; the spawner copies a template there and hands the copy to a container of the
 * building. Each routine keeps its own elapsed time, so effects, figures and climb match only when
 * started together with matching lengths. Each ends by calling its callback, if it has one, with
 * 1.
 */
#include "game/mansion/build_effects.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/singleton_lookup.h"
#include "game/mansion/floor_creator.h"
#include "game/mansion/room.h"

struct BuildEffectCreatorReset {
    BuildEffectCreatorReset() {
        bk::Engine::addResetHook([] { BuildEffectCreator::_instance.reset(); });
    }
};
static BuildEffectCreatorReset buildEffectCreatorReset;

namespace {

// The copy starts as a child of the room so that `offset` is read in the room's space. Moving it
// to the container afterwards keeps its world place and frees it from the room, which may still be
// climbing.
bk::GameObject* place(bk::GameObject& copyOf, bk::GameObject& room, bk::Vec2 offset,
                      bk::GameObject* container) {
    bk::GameObject* g = bk::instantiate(copyOf, &room.transform());
    g->transform().localPosition = {offset.x, offset.y, 0.0f};
    if (container != nullptr) {
        g->transform().setParent(&container->transform(), true);
    }
    return g;
}

}  // namespace

BuildEffectCreator* BuildEffectCreator::Instance() {
    return foundation::findInstance(_instance, "BuildEffectCreator");
}

bk::GameObject* BuildEffectCreator::createBuildEffect(bk::GameObject& room, bk::Vec2 offset,
                                                      int index, bk::GameObject* container) {
    if (index < 0 || index >= static_cast<int>(_effectList.size()) ||
        !_effectList[static_cast<size_t>(index)]) {
        return nullptr;
    }
    // With no floor creator or no effect container the copy stays a child of the room and moves
    // with it.
    if (container == nullptr && _floorCreator) {
        container = _floorCreator->_efParentObj.get();
    }
    return place(*_effectList[static_cast<size_t>(index)], room, offset, container);
}

bk::GameObject* BuildEffectCreator::createBuildOldmanEffect(bk::GameObject& room, float x, float y,
                                                            float scale) {
    if (!_oldmanObject) {
        return nullptr;
    }
    bk::GameObject* container = _floorCreator ? _floorCreator->_oldmanParentObj.get() : nullptr;
    bk::GameObject* g = place(*_oldmanObject, room, {x, y}, container);
    bk::Vec3& s = g->transform().localScale;
    // Only the sign of `scale` counts: a template x scale of 2 becomes -2 for a negative value and
    // stays 2 for zero or more.
    s.x = std::fabs(s.x) * (scale < 0.0f ? -1.0f : 1.0f);
    return g;
}

void BuildEffectCreator::remapRefs(const bk::RefRemap& remap) {
    remap(_effectList);
    remap(_oldmanObject);
    remap(_floorCreator);
}

// ---- the routines of a room or storey under construction ----

namespace {

struct Extent {
    float w = 0.0f;
    float h = 0.0f;
};

Extent extentOf(const bk::GameObject& g) {
    const bk::RectTransform& r = bk::rectOf(const_cast<bk::GameObject&>(g));
    return {r.width(), r.height()};
}

}  // namespace

void BaseMansionRoom::createBuildEffectAnimation(EffectDone callback, float smokeSec,
                                                 float shineSec, bool move) {
    startRoutine(buildEffectRoutine(std::move(callback), smokeSec, shineSec, move));
}

void BaseMansionRoom::createBuildOldmanAnimation(EffectDone callback, float sec, bool move) {
    startRoutine(buildOldmanRoutine(std::move(callback), sec, move));
}

// Two phases run back to back, dust for `smokeSec`, then sparkles for `shineSec`. Each takes at
// least one frame, even at length zero, since its end is tested once a frame, after the spawn.
bk::Routine BaseMansionRoom::buildEffectRoutine(EffectDone callback, float smokeSec, float shineSec,
                                                bool move) {
    const Extent e = extentOf(gameObject());
    _spendEffectTime = 0.0f;
    bool smoke = true;
    float phaseTime = 0.0f;
    float limit = smokeSec;
    // The height at which a moving room comes to rest, so it must be read before the climb has
    // begun.
    const float goalY = transform().localPosition.y + (move ? e.h : 0.0f);
    for (;;) {
        const float dt = bk::Time::deltaTime();
        _spendEffectTime += dt;
        phaseTime += dt;
        // At most one copy a frame, and surplus time is dropped: at 60 frames a second the sum is
        // 0.017, then 0.033, so a copy appears every second frame.
        if (_spendEffectTime >= 0.02f) {
            _spendEffectTime = 0.0f;
            const float x = bk::Random::range(-e.w / 2.0f, e.w / 2.0f);
            // A rising storey's dust stays at its foot while it climbs.
            const float top = smoke && move ? e.h * -3.0f * 0.125f : e.h / 2.0f;
            // For a climbing storey 160 high the dust range is -80 to -60, the lowest eighth;
            // otherwise it is -80 to 80.
            float y = bk::Random::range(-e.h / 2.0f, top);
            // Adds the climb still to go, so the copy lands where the room will stand and not
            // where it is in this frame.
            y += goalY - transform().localPosition.y;
            if (BuildEffectCreator* spawner = BuildEffectCreator::Instance()) {
                spawner->createBuildEffect(gameObject(), {x, y}, smoke ? 0 : 1);
            }
        }
        if (phaseTime >= limit) {
            if (smoke) {
                smoke = false;
                phaseTime = 0.0f;
                limit = shineSec;
            } else {
                bk::Log::info("エフェクト終了");
                if (callback) {
                    callback(1);
                }
                co_return;
            }
        }
        co_await bk::nextFrame();
    }
}

// Sends builders at once and then about every second, from alternating sides. With `sec` 2.5 there
// are three turns, near 0, 1 and 2 seconds; with 0 there is one, and the callback follows in the
// same step.
bk::Routine BaseMansionRoom::buildOldmanRoutine(EffectDone callback, float sec, bool move) {
    const Extent e = extentOf(gameObject());
    float total = 0.0f;
    float interval = 1.0f;  // the first builders come at once
    const float goalY = transform().localPosition.y + (move ? e.h : 0.0f);
    bool right = true;
    for (;;) {
        if (interval >= 1.0f) {
            interval = 0.0f;
            const float y = goalY - transform().localPosition.y - e.h / 2.0f;
            const float scale = right ? -1.0f : 1.0f;
            if (BuildEffectCreator* spawner = BuildEffectCreator::Instance()) {
                if (move) {
                    // Three figures 200 apart, at -131, 69 and 269 on one turn and -231, -31 and
                    // 169 on the next, so the turns interleave.
                    const float x0 = right ? -131.0f : -231.0f;
                    for (int i = 0; i < 3; ++i) {
                        spawner->createBuildOldmanEffect(
                            gameObject(), x0 + 200.0f * static_cast<float>(i), y, scale);
                    }
                } else {
                    spawner->createBuildOldmanEffect(gameObject(), right ? -e.w / 2.0f : e.w / 2.0f,
                                                     y, scale);
                }
            }
            right = !right;
        }
        if (total >= sec) {
            bk::Log::info("エフェクト終了");
            if (callback) {
                callback(1);
            }
            co_return;
        }
        const float dt = bk::Time::deltaTime();
        interval += dt;
        total += dt;
        co_await bk::nextFrame();
    }
}

void MansionFloor::createBuildAnimation(EffectDone callback, float sec) {
    startRoutine(riseRoutine(std::move(callback), sec));
}

bk::Routine MansionFloor::riseRoutine(EffectDone callback, float sec) {
    const float h = extentOf(gameObject()).h;
    const float firstY = transform().localPosition.y;
    // The rooftop rides the storey at the distance it will keep once the storey stands: it was
    // made in its final place for the new floor count, its template's own height and place
    // included, so the last frame is what a fresh load of the building draws.
    float roofOffset = h - 3.0f;
    if (MansionDataKeeper* keeper = MansionDataKeeper::Instance()) {
        if (bk::GameObject* roof = keeper->getMansion("roofTop")) {
            roofOffset = roof->transform().localPosition.y - (firstY + h);
        }
    }
    float elapsed = 0.0f;
    float sum = 0.0f;
    for (;;) {
        // Looked up again every frame, because a rebuild between frames can destroy the rooftop.
        MansionDataKeeper* keeper = MansionDataKeeper::Instance();
        bk::GameObject* roof = keeper != nullptr ? keeper->getMansion("roofTop") : nullptr;
        const float dt = bk::Time::deltaTime();
        elapsed += dt;
        // The steps cover 3 less than the height over `sec`, and the last frame sets the exact
        // place: 163 high in 2 seconds climbs 80 a second, then snaps to 163. The zero case avoids
        // the division and finishes in one step.
        const float step = sec > 0.0f ? dt * (h - 3.0f) / sec : h;
        bk::Vec3& p = transform().localPosition;
        p.y += step;
        sum += step;
        if (sum >= h) {
            sum = h;
            p.y = firstY + h;
        }
        if (elapsed >= sec) {
            p.y = firstY + h;
            if (roof != nullptr) {
                roof->transform().localPosition.y = p.y + roofOffset;
            }
            if (callback) {
                callback(1);
            }
            co_return;
        }
        if (roof != nullptr) {
            roof->transform().localPosition.y = p.y + roofOffset;
        }
        co_await bk::nextFrame();
    }
}
