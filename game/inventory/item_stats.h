#pragma once
// Item definitions: the component that every item template carries, with its family.
//
//   BaseItemStats
//     BaseShopItemStats         items shops sell
//       WeaponStats             weapons
//         AttackToolStats       tools that attack with weapon values
//       ArmorStats
//       HealToolStats
//       RepairItem
//       EscapeTool
//     MaterialStatus
// ToolStats (the tool kind) and CompositionItemStats (crafting values) sit beside the
// definition on tool and craftable templates.
//
// AttackToolStats is a WeaponStats: code that branches on the class tests it first.

#include <cstdint>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/foundation/const_data.h"
#include "game/foundation/element_type.h"
#include "game/foundation/status_attack.h"

class BaseItemStats : public bk::ComponentT<BaseItemStats> {
  public:
    BaseItemStats() = default;
    // A copy remembers the template it came from (see definition()).
    BaseItemStats(const BaseItemStats& other);

    std::string _name;
    std::string _info;
    int32_t _cost = 0;
    ConstData::ITEM_KIND _itemKind = ConstData::ITEM_KIND::WEAPON;
    std::string _languageNameTag;

    // The translated name (tag + "_name"), `_name` when there is no translation.
    std::string Name() const;
    // The translated description (tag + "_info"), `_info` when there is no translation.
    std::string Info() const;
    int32_t Cost() const { return _cost; }
    ConstData::ITEM_KIND ItemKind() const { return _itemKind; }
    const std::string& LanguageNameTag() const { return _languageNameTag; }

    // The template's component this one was copied from; itself on a template. A temporary
    // copy hands this over so that its values stay readable after the copy is gone.
    const BaseItemStats& definition() const;
    // Makes this component its template's own definition (for components copied into a
    // template from a loose value, as the content loader does).
    void becomeDefinition() { source_.reset(); }

  private:
    std::string translate(const char* suffix, const std::string& fallback) const;
    bk::Ref<BaseItemStats> source_;
};

class BaseShopItemStats : public bk::ComponentT<BaseShopItemStats, BaseItemStats> {
  public:
    int32_t _shopLevel = 0;
    bool _shopBuy = false;

    int32_t Rank() const { return _shopLevel; }
    bool ShopBuy() const { return _shopBuy; }
};

// The statuses of its blow (`_isPoisonAttack`, `_poisonEffectRate`, ... and their success
// tests) come from StatusAttack.
class WeaponStats : public bk::ComponentT<WeaponStats, BaseShopItemStats>, public StatusAttack {
  public:
    using ElementType = ::ElementType;

    int32_t _maxDurable = 0;
    int32_t _durable = 0;
    ElementType _elementType = ElementType::NORMAL;
    int32_t _power = 0;
    bk::AudioClipPtr _weaponSE;
    bk::Ref<bk::GameObject> _weaponEffect;
    // Resource names of the sound and the effect, as the content gives them.
    std::string _weaponSEName;
    std::string _weaponEffectName;

    int32_t MaxDurable() const { return _maxDurable; }
    int32_t Durable() const { return _durable; }
    // Durability never goes below 0; there is no upper clamp.
    void setDurable(int32_t value) { _durable = value < 0 ? 0 : value; }
};

class AttackToolStats : public bk::ComponentT<AttackToolStats, WeaponStats> {
  public:
    AttackToolStats();
    AttackToolStats(const AttackToolStats& other) = default;
    // "UseTool": a magic attack on the monster with this tool's values.
    void useTool(int indexNum);
};

class ArmorStats : public bk::ComponentT<ArmorStats, BaseShopItemStats> {
  public:
    using ElementType = ::ElementType;

    int32_t _maxDurable = 0;
    int32_t _durable = 0;
    ElementType _elementType = ElementType::NORMAL;
    int32_t _defence = 0;

    int32_t MaxDurable() const { return _maxDurable; }
    int32_t Durable() const { return _durable; }
    void setDurable(int32_t value) { _durable = value < 0 ? 0 : value; }
};

class HealToolStats : public bk::ComponentT<HealToolStats, BaseShopItemStats> {
  public:
    HealToolStats();
    HealToolStats(const HealToolStats& other) = default;

    int32_t _healPoint = 0;
    bool _isPoisonVaccine = false;
    bool _isParalyzeVaccine = false;
    bool _isConfusionVaccine = false;
    bk::Ref<bk::GameObject> _healEffect;
    std::string _healEffectName;

    void useTool(int indexNum);
};

class RepairItem : public bk::ComponentT<RepairItem, BaseShopItemStats> {
  public:
    RepairItem();
    RepairItem(const RepairItem& other) = default;

    bool _isWeaponRepair = false;
    bk::Ref<bk::GameObject> Effect;
    std::string _effectName;

    void useTool(int indexNum);
};

class EscapeTool : public bk::ComponentT<EscapeTool, BaseShopItemStats> {
  public:
    EscapeTool();
    EscapeTool(const EscapeTool& other) = default;

    void useTool(int indexNum);
};

class MaterialStatus : public bk::ComponentT<MaterialStatus, BaseItemStats> {};

class ToolStats : public bk::ComponentT<ToolStats> {
  public:
    // TOOL_MAX is a count, not a kind.
    enum class ToolStatsKind {
        TOOL_DEFAULT = 0,
        TOOL_HEEL = 1,
        TOOL_WOOD_MAGIC = 2,
        TOOL_WATER_MAGIC = 3,
        TOOL_FIRE_MAGIC = 4,
        TOOL_MAX = 5
    };

    ToolStatsKind _toolKind = ToolStatsKind::TOOL_DEFAULT;
    ToolStatsKind ToolKind() const { return _toolKind; }
};

class CompositionItemStats : public bk::ComponentT<CompositionItemStats> {
  public:
    int32_t _compositionRank = 0;
    int32_t _compositionCost = 0;

    int32_t CompositionRank() const { return _compositionRank; }
    int32_t CompositionCost() const { return _compositionCost; }
};
