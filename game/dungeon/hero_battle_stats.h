#pragma once
// The hero on stage: hit points and statuses, made anew at each area entry. The run carries
// `_HP`, `_isPoison` and `_isParalyzed` from one area to the next and writes them before the
// hero is first updated, when it takes its maximum from the status keeper. The battle adds the
// equipment, its numbers and the status icons.

#include <cstdint>

#include "engine/core/component.h"

class HeroBattleStats : public bk::ComponentT<HeroBattleStats> {
  public:
    enum class ElementType { Normal = 0, Fire = 1, Water = 2, Wood = 3 };

    int32_t _MaxHP = 0;
    int32_t _HP = 0;
    bool _isPoison = false;
    bool _isParalyzed = false;
    bool _isConfusion = false;

    void start() override;
    // Lays out the status icons (the battle's icons; nothing to lay out until it brings them).
    void CheckCondition();
};
