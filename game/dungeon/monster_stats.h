#pragma once
// A monster's data, on every monster template. The run places a copy named exactly like the
// template (its name is the key of the monster's preferences). The fields the run and the
// monster book read are here; the battle adds the fighting numbers, attacks and drops.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"

class MonsterStats : public bk::ComponentT<MonsterStats> {
  public:
    enum class ElementType { NORMAL = 0, FIRE = 1, WATER = 2, WOOD = 3 };

    std::string _name;             // fallback display name
    std::string _languageNameTag;  // stem of the text keys (+ "_name", + "_info")
    std::string _info;             // fallback description
    std::vector<int32_t> EncountArea;
    ElementType _elementType_Defence = ElementType::NORMAL;

    // The translated name (tag + "_name"), `_name` when there is no translation.
    std::string Name() const;
    // The translated description (tag + "_info"), `_info` when there is no translation.
    std::string Info() const;
};
