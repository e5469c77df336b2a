#pragma once
// The master lists: every item template by kind, and the crafting recipes. An item's position
// in its kind's list is its identity in the save files, so these lists are only ever appended.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/foundation/const_data.h"
#include "game/inventory/item_stats.h"

// Every item template by kind; a position, once given, names the same item for good.
class ItemList {
  public:
    // A kind's templates, by master index.
    using TemplateList = std::vector<bk::Ref<bk::GameObject>>;

    // One list per kind, in content order.
    TemplateList _weaponList;
    TemplateList _armorList;
    TemplateList _toolList;
    TemplateList _materialList;

    // Read access.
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

// The crafting recipes by the kind they make.
class CompositionList {
  public:
    // One material of a recipe and how many of it.
    class MaterialData {
      public:
        MaterialData() = default;
        // The material's template and how many of it.
        MaterialData(bk::GameObject* material, int num) : _material(material), _num(num) {}

        // The material's template and count.
        bk::Ref<bk::GameObject> _material;
        int _num = 0;

        // Read access.
        bk::GameObject* Material() const { return _material.get(); }
        int Num() const { return _num; }
    };

    // One recipe: what it makes, how many of it, and the materials it takes.
    class CompositionData {
      public:
        // The made item's crafting values (on its template); the count made (1 to 99); the
        // materials.
        bk::Ref<CompositionItemStats> _compositionObject;
        int _compositionNum = 1;
        std::vector<MaterialData> _needMaterialList;

        // Read access.
        CompositionItemStats* CompositionObject() const { return _compositionObject.get(); }
        int CompositionNum() const { return _compositionNum; }
        const std::vector<MaterialData>& NeedMaterialList() const { return _needMaterialList; }
    };

    // The recipes per kind, in content order.
    std::vector<CompositionData> _weaponList;
    std::vector<CompositionData> _armorList;
    std::vector<CompositionData> _toolList;

    // Read access.
    const std::vector<CompositionData>& WeaponList() const { return _weaponList; }
    const std::vector<CompositionData>& ArmorList() const { return _armorList; }
    const std::vector<CompositionData>& ToolList() const { return _toolList; }
};
