#pragma once
// The master lists: every item template by kind, and the crafting recipes. An item's position
// in its kind's list is its identity in the save files, so these lists are only ever appended.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/foundation/const_data.h"
#include "game/inventory/item_stats.h"

class ItemList {
  public:
    using TemplateList = std::vector<bk::Ref<bk::GameObject>>;

    TemplateList _weaponList;
    TemplateList _armorList;
    TemplateList _toolList;
    TemplateList _materialList;

    const TemplateList& WeaponList() const { return _weaponList; }
    const TemplateList& ArmorList() const { return _armorList; }
    const TemplateList& ToolList() const { return _toolList; }
    const TemplateList& MaterialList() const { return _materialList; }

    // The list of a kind (weapon, armour, tool, material).
    const TemplateList& listOf(ConstData::ITEM_KIND kind) const;
    TemplateList& listOf(ConstData::ITEM_KIND kind);
    // The template at `index` of the kind's list, or null when there is none.
    bk::GameObject* templateAt(ConstData::ITEM_KIND kind, int index) const;
};

class CompositionList {
  public:
    class MaterialData {
      public:
        MaterialData() = default;
        MaterialData(bk::GameObject* material, int num) : _material(material), _num(num) {}

        bk::Ref<bk::GameObject> _material;
        int _num = 0;

        bk::GameObject* Material() const { return _material.get(); }
        int Num() const { return _num; }
    };

    class CompositionData {
      public:
        bk::Ref<CompositionItemStats> _compositionObject;
        int _compositionNum = 1;
        std::vector<MaterialData> _needMaterialList;

        CompositionItemStats* CompositionObject() const { return _compositionObject.get(); }
        int CompositionNum() const { return _compositionNum; }
        const std::vector<MaterialData>& NeedMaterialList() const { return _needMaterialList; }
    };

    std::vector<CompositionData> _weaponList;
    std::vector<CompositionData> _armorList;
    std::vector<CompositionData> _toolList;

    const std::vector<CompositionData>& WeaponList() const { return _weaponList; }
    const std::vector<CompositionData>& ArmorList() const { return _armorList; }
    const std::vector<CompositionData>& ToolList() const { return _toolList; }
};
