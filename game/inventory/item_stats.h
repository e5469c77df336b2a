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

// What every item template has: its name, description, price and kind.
class BaseItemStats : public bk::ComponentT<BaseItemStats> {
  public:
    BaseItemStats() = default;
    // A copy remembers the template it came from (see definition()).
    BaseItemStats(const BaseItemStats& other);

    // Set by the content: the fallback name and description, the base price, the kind and the text
    // key.
    std::string _name;
    std::string _info;
    int32_t _cost = 0;
    ConstData::ITEM_KIND _itemKind = ConstData::ITEM_KIND::WEAPON;
    std::string _languageNameTag;

    // The translated name (tag + "_name"), `_name` when there is no translation.
    std::string Name() const;
    // The translated description (tag + "_info"), `_info` when there is no translation.
    std::string Info() const;
    // Read access.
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

// The name an item shows in a list: its stats' translated name, its object's name when it has
// no stats (itemNameOf, the bags' matching key, is empty there), empty for no item.
std::string displayNameOf(const bk::GameObject* item);

// An item a shop may sell.
class BaseShopItemStats : public bk::ComponentT<BaseShopItemStats, BaseItemStats> {
  public:
    // The shop level that offers it, and whether a shop sells it at all.
    int32_t _shopLevel = 0;
    bool _shopBuy = false;

    // Read access.
    int32_t Rank() const { return _shopLevel; }
    bool ShopBuy() const { return _shopBuy; }
};

// The statuses of its blow (`_isPoisonAttack`, `_poisonEffectRate`, ... and their success
// tests) come from StatusAttack.
class WeaponStats : public bk::ComponentT<WeaponStats, BaseShopItemStats>, public StatusAttack {
  public:
    // The one element type, under this class's name.
    using ElementType = ::ElementType;

    // Set by the content: durability, element and power, each status's chance in percent, and the
    // swing's sound and effect.
    int32_t _maxDurable = 0;
    int32_t _durable = 0;
    ElementType _elementType = ElementType::NORMAL;
    int32_t _power = 0;
    bk::AudioClipPtr _weaponSE;
    bk::Ref<bk::GameObject> _weaponEffect;
    // Resource names of the sound and the effect, as the content gives them.
    std::string _weaponSEName;
    std::string _weaponEffectName;

    // Read access.
    int32_t MaxDurable() const { return _maxDurable; }
    int32_t Durable() const { return _durable; }
    // Durability never goes below 0; there is no upper clamp.
    void setDurable(int32_t value) { _durable = value < 0 ? 0 : value; }
};

// A tool that attacks with weapon values.
class AttackToolStats : public bk::ComponentT<AttackToolStats, WeaponStats> {
  public:
    AttackToolStats();
    AttackToolStats(const AttackToolStats& other) = default;
    // "UseTool": a magic attack on the monster with this tool's values (the dungeon counts
    // every tool's blow as magic, whatever flag this hands it).
    void useTool(int indexNum);
};

// A piece of armour.
class ArmorStats : public bk::ComponentT<ArmorStats, BaseShopItemStats> {
  public:
    // The one element type, under this class's name.
    using ElementType = ::ElementType;

    // Set by the content: durability, element and defence.
    int32_t _maxDurable = 0;
    int32_t _durable = 0;
    ElementType _elementType = ElementType::NORMAL;
    int32_t _defence = 0;

    // Read access; durability never goes below 0.
    int32_t MaxDurable() const { return _maxDurable; }
    int32_t Durable() const { return _durable; }
    void setDurable(int32_t value) { _durable = value < 0 ? 0 : value; }
};

// A tool that heals hit points and, as a vaccine, statuses.
class HealToolStats : public bk::ComponentT<HealToolStats, BaseShopItemStats> {
  public:
    HealToolStats();
    HealToolStats(const HealToolStats& other) = default;

    // Set by the content: the hit points healed, the statuses it cures, and its effect.
    int32_t _healPoint = 0;
    bool _isPoisonVaccine = false;
    bool _isParalyzeVaccine = false;
    bool _isConfusionVaccine = false;
    bk::Ref<bk::GameObject> _healEffect;
    std::string _healEffectName;

    // "UseTool": the heal, by the dungeon, with this tool's values.
    void useTool(int indexNum);
};

// A tool that repairs the equipped weapon or armour.
class RepairItem : public bk::ComponentT<RepairItem, BaseShopItemStats> {
  public:
    RepairItem();
    RepairItem(const RepairItem& other) = default;

    // Set by the content: weapon or armour, and its effect.
    bool _isWeaponRepair = false;
    bk::Ref<bk::GameObject> Effect;
    std::string _effectName;

    // "UseTool": the repair, by the dungeon.
    void useTool(int indexNum);
};

// A tool that ends the run and takes the hero home.
class EscapeTool : public bk::ComponentT<EscapeTool, BaseShopItemStats> {
  public:
    EscapeTool();
    EscapeTool(const EscapeTool& other) = default;

    // "UseTool": the escape, by the dungeon.
    void useTool(int indexNum);
};

// A material: nothing beyond the base values.
class MaterialStatus : public bk::ComponentT<MaterialStatus, BaseItemStats> {};

// Beside a tool's definition: which kind of tool it is.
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

    // Set by the content, and read access.
    ToolStatsKind _toolKind = ToolStatsKind::TOOL_DEFAULT;
    ToolStatsKind ToolKind() const { return _toolKind; }
};

// Beside a craftable item's definition: the composition shop level that makes it and the crafting
// fee.
class CompositionItemStats : public bk::ComponentT<CompositionItemStats> {
  public:
    // Set by the content.
    int32_t _compositionRank = 0;
    int32_t _compositionCost = 0;

    // Read access.
    int32_t CompositionRank() const { return _compositionRank; }
    int32_t CompositionCost() const { return _compositionCost; }
};
