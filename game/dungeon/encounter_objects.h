#pragma once
// The small components that belong to encounters: the fading of an opened box and the pedlar's
// figure and stock.

#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/world/sprite.h"
#include "game/dungeon/encounter_table.h"

// Fades an opened box away at the next touch or key once the run marks it ready.
class TreasureBoxDelete : public bk::ComponentT<TreasureBoxDelete> {
  public:
    // The box's picture (the stage draws on a canvas, so it is an image).
    bk::Ref<bk::Image> _mySpriteRenderer;
    bool _readyToDelete = false;
    bk::Color _startColor = bk::Color::white();
    bk::Color _targetColor = bk::Color::white();
    float _time = 0.0f;

    // Aims the fade at transparent black.
    void awake() override;
    // Takes the picture (its own image when unset) and its colour as the fade's start.
    void start() override;
    // Once ready, a touch or a press starts the fade (once); the fade removes the box.
    void update() override;
    // Re-points the picture a clone copied.
    void remapRefs(const bk::RefRemap& remap) override { remap(_mySpriteRenderer); }

  private:
    bk::Routine fade();
};

// Removes its own object once the animation playing at its first update has played through
// (an effect on the stage: the stage's root must stay).
class StageEffectDestroy : public bk::ComponentT<StageEffectDestroy> {
  public:
    // Starts the wait for the animation, then the removal.
    void start() override;

  private:
    bk::Routine waitAndDestroy();
};

// Joins a battle effect to the stage. The battle places its effects at a point with no parent;
// the stage is a canvas in stage units, so a loose effect would neither draw nor be sized like
// the hero and the monster. On its creation the effect becomes a child of "Stage", keeping the
// template's local size; the battle then sets its world position.
class StageEffect : public bk::ComponentT<StageEffect> {
  public:
    // A loose effect becomes a child of "Stage" (an effect with a parent stays where it is).
    void awake() override;
};

// Sends the hero's animator back to "Idle" (the end event of his one-shot states).
class BackToIdle : public bk::ComponentT<BackToIdle> {
  public:
    // Registers "ToIdle".
    BackToIdle();
    // Plays "Idle" on its object's animator.
    void ToIdle();
};

// The pedlar: which of his two figures he shows and what he offers in an area.
class Pediar_Ctrl : public bk::ComponentT<Pediar_Ctrl> {
  public:
    // The image of his "Body" child that wears the figure.
    bk::Ref<bk::Image> _pedlarSprite;
    // [0] shown when the offer is armour, [1] otherwise.
    std::array<bk::SpritePtr, 2> _pedlarSprites;
    AreaEncountSetting _stockSetting;

    // Draws the offer of `area` and dresses the figure for it.
    bk::GameObject* SetPedlar(int area);
    void remapRefs(const bk::RefRemap& remap) override { remap(_pedlarSprite); }
};
