/*
 * Small behaviours for the objects a dungeon encounter puts on the stage: effects that attach and
 * remove themselves, a treasure box that fades on a press, and the pedlar's offer with his
 * matching picture. The timed ones run as routines of their own component.
 */
#include "game/dungeon/encounter_objects.h"

#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/ui/pointer.h"
#include "game/inventory/item_stats.h"

// An effect that already has a parent stays there; one without a parent moves under "Stage", if
// that object exists.
void StageEffect::awake() {
    if (transform().parent() != nullptr) {
        return;
    }
    if (bk::GameObject* stage = bk::GameObject::find("Stage")) {
        transform().setParent(&stage->transform(), false);
    }
}

void TreasureBoxDelete::awake() {
    _targetColor = bk::Color{0.0f, 0.0f, 0.0f, 0.0f};
}

void TreasureBoxDelete::start() {
    if (!_mySpriteRenderer) {
        _mySpriteRenderer = getComponent<bk::Image>();
    }
    if (bk::Image* img = _mySpriteRenderer.get()) {
        _startColor = img->color;
    }
}

void TreasureBoxDelete::update() {
    // A press that is merely held counts too, so a finger already down when the box becomes ready
    // starts the fade. Clearing the flag keeps the following frames from starting a second one.
    if (_readyToDelete && (bk::Pointer::pressedThisFrame() || bk::Pointer::isDown())) {
        _readyToDelete = false;
        startRoutine(fade());
    }
}

bk::Routine TreasureBoxDelete::fade() {
    // The found item's picture goes with the box: the opening animation no longer holds it,
    // and every picture under the box fades out beside the box itself.
    if (auto* anim = getComponent<bk::Animator>()) {
        anim->setEnabled(false);
    }
    struct Faded {
        bk::Ref<bk::Image> image;
        float alpha;
    };
    std::vector<Faded> pictures;
    for (bk::Image* img : gameObject().getComponentsInChildren<bk::Image>()) {
        // The box's own picture is left out because its whole colour is blended below, while the
        // others lose only their alpha.
        if (img != _mySpriteRenderer.get()) {
            pictures.push_back({img, img->color.a});
        }
    }
    while (_time < 1.0f) {
        _time += bk::Time::deltaTime();
        // Clamped because the last frame usually overshoots: 0.98 plus 0.05 gives 1.03, which
        // becomes 1 and ends exactly on the target. A picture of alpha 0.8 stands at 0.6 when t is
        // 0.25.
        const float t = bk::clamp01(_time);
        if (bk::Image* img = _mySpriteRenderer.get()) {
            img->color = {bk::lerp(_startColor.r, _targetColor.r, t),
                          bk::lerp(_startColor.g, _targetColor.g, t),
                          bk::lerp(_startColor.b, _targetColor.b, t),
                          bk::lerp(_startColor.a, _targetColor.a, t)};
        }
        for (const Faded& f : pictures) {
            if (bk::Image* img = f.image.get()) {
                img->color.a = bk::lerp(f.alpha, 0.0f, t);
            }
        }
        co_await bk::nextFrame();
    }
}

// The offer is drawn first because the picture depends on it. Armour takes picture 0, and anything
// else, including no offer at all, takes picture 1; the caller must expect null.
bk::GameObject* Pediar_Ctrl::SetPedlar(int area) {
    bk::GameObject* offer = _stockSetting.SelectEncounter(area);
    const bool armour = offer != nullptr && offer->getComponent<ArmorStats>() != nullptr;
    if (bk::Image* img = _pedlarSprite.get()) {
        if (const bk::SpritePtr& s = _pedlarSprites[armour ? 0 : 1]) {
            img->sprite = s;
        }
    }
    return offer;
}

void StageEffectDestroy::start() {
    startRoutine(waitAndDestroy());
}

bk::Routine StageEffectDestroy::waitAndDestroy() {
    bk::StatePlayedOnce played(getComponent<bk::Animator>(), 0);
    co_await bk::wait(played);
    // Comes last, since the routine belongs to the very object it destroys.
    bk::destroy(&gameObject());
}

BackToIdle::BackToIdle() {
    onMessage("ToIdle", &BackToIdle::ToIdle);
}

void BackToIdle::ToIdle() {
    if (auto* a = getComponent<bk::Animator>()) {
        a->play("Idle");
    }
}
