/*
 * Keeps the hero's gear in step across the bag entry, the stored position, the battle numbers
 * copied from the item, and what the screen shows. Equipping and wear both call takeSources first,
 * which fills in any bag, default item or window still unset. Equipping resolves a position to a
 * bag item or to the default; wear writes the lowered durability back to the bag and falls back to
 * the default on a break. The status flags are only read here, so CheckCondition has to be called
 * again after one of them changes.
 */
#include "game/dungeon/battle/hero_battle_stats.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/dungeon/battle/battle_host.h"
#include "game/dungeon/battle/battle_rules.h"
#include "game/foundation/data_key.h"
#include "game/foundation/player_stats.h"
#include "game/foundation/save_deal.h"
#include "game/inventory/inventory_assets.h"
#include "game/shops/shop_icons.h"

namespace {

using Kind = ConstData::ITEM_KIND;

// The picture of the weapon in the hand, in stage units (the hero is 1.5 wide).
constexpr float kHandPictureSize = 0.8f;

// A missing window, child or text component is passed over in silence, so the hero's numbers can
// change before any window is known.
void setChildText(bk::GameObject* window, const char* child, const std::string& text) {
    if (window == nullptr) {
        return;
    }
    if (bk::Transform* t = window->transform().find(child)) {
        if (auto* label = t->gameObject().getComponent<bk::Text>()) {
            label->setText(text);
        }
    }
}

void setChildActive(bk::GameObject* parent, const char* child, bool on) {
    if (parent == nullptr) {
        return;
    }
    if (bk::Transform* t = parent->transform().find(child)) {
        t->gameObject().setActive(on);
    }
}

// An item that is null or has no stats gives an empty text, which clears the label instead of
// leaving the name of the piece worn before.
std::string nameOf(const bk::GameObject* item) {
    const BaseItemStats* s = item != nullptr ? item->getComponent<BaseItemStats>() : nullptr;
    return s != nullptr ? s->Name() : std::string();
}

// Returned as a signed int to compare with positions; a missing bag counts as empty, so every
// position then leads to the default item.
int bagCount(const EquipmentBagList* bag) {
    return bag != nullptr ? static_cast<int>(bag->getBag().size()) : 0;
}

// The window of one equipped piece: its name and durability, or the default item's "：∞".
void showPiece(bk::GameObject* window, const bk::GameObject* item, int durable, bool isDefault) {
    setChildText(window, "Text", nameOf(item));
    if (isDefault) {
        setChildText(window, "Num", battle_rules::infiniteDurabilityText());
        // Switched off explicitly, because the piece worn before may have left the warning on.
        setChildActive(window, "NearBreak", false);
    } else {
        setChildText(window, "Num", battle_rules::durabilityText(durable));
        setChildActive(window, "NearBreak", battle_rules::showsNearBreak(durable));
    }
}

// The weapon's copy in the hand shows the weapon's own picture, held upright at the hand; the
// bare fist shows nothing, so a hero without a weapon holds none.
void showInHand(bk::GameObject& copy, const bk::GameObject* weapon, bool drawn) {
    if (!drawn || weapon == nullptr) {
        return;
    }
    bk::RectTransform& r = bk::rectOf(copy);
    r.setSizeDelta({kHandPictureSize, kHandPictureSize});
    // The pivot lies halfway across and 15 % along the height (0.12 of 0.8 units), so the picture
    // is held near one end and not by its middle.
    r.setPivot({0.5f, 0.15f});
    auto* picture = copy.addComponent<bk::Image>();
    picture->setSprite(shopIconSpriteFor(weapon));
    picture->raycastTarget = false;
}

}  // namespace

// Bags, default items, equipped templates and windows are not remapped: a clone keeps the
// references it was given for them.
void HeroBattleStats::remapRefs(const bk::RefRemap& remap) {
    remap(_handPosition);
    remap(_weaponObject);
}

// Fills only what is still unset, so sources assigned beforehand win and a repeated call costs a
// few tests. It is called from equipping and from wear, as neither can count on the other having
// run.
void HeroBattleStats::takeSources() {
    if (_weaponBag == nullptr || _armorBag == nullptr || !_defaultWeapon || !_defaultArmor) {
        InventoryAssets& assets = InventoryAssets::Instance();
        if (_weaponBag == nullptr) {
            _weaponBag = &assets._weaponBag;
        }
        if (_armorBag == nullptr) {
            _armorBag = &assets._armorBag;
        }
        if (!_defaultWeapon) {
            _defaultWeapon = assets._defaultWeapon;
        }
        if (!_defaultArmor) {
            _defaultArmor = assets._defaultArmor;
        }
    }
    // The two windows are filled independently and tried again on each call until found; with no
    // host yet they stay empty and the display helpers skip them.
    if (!_weaponWindow || !_armorWindow) {
        if (BattleHost* host = BattleHost::find()) {
            const BattleScreen screen = host->battleScreen();
            if (!_weaponWindow) {
                _weaponWindow = screen.weaponWindow;
            }
            if (!_armorWindow) {
                _armorWindow = screen.armorWindow;
            }
        }
    }
}

void HeroBattleStats::start() {
    // Only the maximum is taken here; `_HP` keeps the value carried in by the run. With nothing
    // stored, both positions below read 0, so the first entry of each bag is worn, or the default
    // item if that bag is empty.
    _MaxHP = PlayerStats::PLAYER_MAX_HP;
    GetWeaponStats(bk::Prefs::getInt(PrefKey::EQUIP_WEAPON_INVENTORY_NUM, 0));
    GetArmorStats(bk::Prefs::getInt(PrefKey::EQUIP_ARMOR_INVENTORY_NUM, 0));
    CheckCondition();
}

// Reads the equipped template, not the copy in the hand. The callers here turn a null result into
// power 0.
const WeaponStats* HeroBattleStats::weaponStats() const {
    const bk::GameObject* w = _equipWeapon.get();
    return w != nullptr ? w->getComponent<WeaponStats>() : nullptr;
}

const ArmorStats* HeroBattleStats::armorStats() const {
    const bk::GameObject* a = _equipArmor.get();
    return a != nullptr ? a->getComponent<ArmorStats>() : nullptr;
}

void HeroBattleStats::GetWeaponStats(int ListNum) {
    takeSources();
    // The old copy goes before the new one is made, or the hand would hold two. The reference is
    // cleared as well, since no new copy follows when the hero has no hand position.
    if (bk::GameObject* held = _weaponObject.get()) {
        bk::destroy(held);
    }
    _weaponObject.reset();
    bk::GameObject* item = nullptr;
    // With two entries in the bag, positions 0 and 1 find an item, while 2 or 999 leaves `item`
    // null and leads to the default weapon.
    if (battle_rules::designatesEntry(ListNum, bagCount(_weaponBag))) {
        item = _weaponBag->getBag()[static_cast<size_t>(ListNum)].ItemObject();
    }
    // The position is kept as given, also past the bag's end: the piece the bag gains there
    // next is the one worn (a weaponless hero takes up the club he finds).
    _equipWeaponInventoryNum = battle_rules::storedPosition(ListNum);
    if (item != nullptr) {
        // The bag entry holds the durability that counts; it is copied onto the item's component
        // so that both give the same number.
        const int durable = _weaponBag->getBag()[static_cast<size_t>(ListNum)].Durable();
        _equipWeapon = item;
        if (auto* w = item->getComponent<WeaponStats>()) {
            w->setDurable(durable);
        }
        showPiece(_weaponWindow.get(), item, durable, false);
    } else {
        _equipWeapon = _defaultWeapon;
        // The 0 is never displayed: the default flag selects the infinite text instead.
        showPiece(_weaponWindow.get(), _defaultWeapon.get(), 0, true);
    }
    bk::Prefs::setInt(PrefKey::EQUIP_WEAPON_INVENTORY_NUM, _equipWeaponInventoryNum);
    const WeaponStats* w = weaponStats();
    // These are copies taken at equip time, so a later change to the item's component does not
    // reach them until the next equip. An item without weapon stats resets both, so nothing of the
    // previous weapon remains.
    _power = w != nullptr ? w->_power : 0;
    _weaponEffect = w != nullptr ? w->_weaponEffect : bk::Ref<bk::GameObject>();
    bk::GameObject* hand = _handPosition.get();
    if (hand != nullptr && _equipWeapon) {
        // Parented to the hand and moved to its origin, so the copy follows the hand wherever the
        // template itself was placed.
        bk::GameObject* copy = bk::GameObject::instantiate(*_equipWeapon, &hand->transform());
        copy->transform().localPosition = {};
        copy->transform().localRotation = 0.0f;
        // The default weapon is copied too but gets no picture. It is recognised by being the same
        // object as the default template, not by its name.
        showInHand(*copy, _equipWeapon.get(), _equipWeapon.get() != _defaultWeapon.get());
        _weaponObject = copy;
    }
}

void HeroBattleStats::GetArmorStats(int ListNum) {
    takeSources();
    bk::GameObject* item = nullptr;
    if (battle_rules::designatesEntry(ListNum, bagCount(_armorBag))) {
        // An entry without an item object is treated like a position past the end: the default
        // armour is worn, yet the position is stored as given.
        item = _armorBag->getBag()[static_cast<size_t>(ListNum)].ItemObject();
    }
    _equipArmorInventoryNum = battle_rules::storedPosition(ListNum);
    if (item != nullptr) {
        const int durable = _armorBag->getBag()[static_cast<size_t>(ListNum)].Durable();
        _equipArmor = item;
        if (auto* a = item->getComponent<ArmorStats>()) {
            a->setDurable(durable);
        }
        showPiece(_armorWindow.get(), item, durable, false);
    } else {
        _equipArmor = _defaultArmor;
        showPiece(_armorWindow.get(), _defaultArmor.get(), 0, true);
    }
    bk::Prefs::setInt(PrefKey::EQUIP_ARMOR_INVENTORY_NUM, _equipArmorInventoryNum);
    const ArmorStats* a = armorStats();
    _defence = a != nullptr ? a->_defence : 0;
    // The cast goes by number, so the item's element values must keep the same order as
    // ElementType.
    _elementType_Defence =
        a != nullptr ? static_cast<ElementType>(a->_elementType) : ElementType::Normal;
}

void HeroBattleStats::CheckCondition() {
    // The name must match the stage object letter for letter; without a match the icons stay as
    // they are.
    bk::Transform* frame = transform().find("ConditonFrame");
    if (frame == nullptr) {
        return;
    }
    // Both tables are indexed by the enum values in the layout, so their order must follow the
    // slot and icon enums of battle_rules.
    static constexpr const char* kSlots[] = {"Slot_Left", "Slot_Middle", "Slot_Right"};
    static constexpr const char* kIcons[] = {"Poison", "Paralyze", "Confuse"};
    for (const char* name : kSlots) {
        // Slots serve only as places to put icons: they are hidden here and not shown again.
        // Hiding everything first lets the method be repeated after any change of status.
        setChildActive(&frame->gameObject(), name, false);
    }
    for (const char* name : kIcons) {
        setChildActive(&frame->gameObject(), name, false);
    }
    const auto layout = battle_rules::conditionLayout(_isPoison, _isParalyzed, _isConfusion);
    frame->gameObject().setActive(!layout.empty());
    // With poison and confusion, for example, the poison icon moves to the left slot and the
    // confusion icon to the right. A missing icon is skipped; a missing slot leaves its icon
    // showing where it stands.
    for (const battle_rules::IconPlace& p : layout) {
        bk::Transform* icon = frame->find(kIcons[static_cast<int>(p.icon)]);
        bk::Transform* slot = frame->find(kSlots[static_cast<int>(p.slot)]);
        if (icon == nullptr) {
            continue;
        }
        if (slot != nullptr) {
            icon->setPosition(slot->position());
        }
        icon->gameObject().setActive(true);
    }
}

namespace {

// One step of wear on the equipped piece of a bag; true when it broke (the caller then equips
// the default). The log words differ between weapon and armour.
struct WearStep {
    bool worn = false;
    bool broke = false;
    int durable = 0;
};

// Works on the bag alone and leaves the hero's fields to the caller. Without a bag or a designated
// entry it returns before any write, with `worn` false.
WearStep wearPiece(EquipmentBagList* bag, int position, Kind kind, const char* oldWord,
                   const char* indexWord) {
    WearStep step;
    if (bag == nullptr || !battle_rules::designatesEntry(position, bagCount(bag))) {
        return step;
    }
    const int d = bag->getBag()[static_cast<size_t>(position)].Durable();
    bk::Log::info(std::string(oldWord) + std::to_string(d) + "Inventry:" + std::to_string(d) +
                  indexWord + std::to_string(position));
    bag->updateDurableItem(position, d, d - 1, kind);
    step.worn = true;
    // Read back from the bag, which has the last word on the stored value, and before the removal,
    // after which the position would name another piece or none.
    step.durable = bag->getBag()[static_cast<size_t>(position)].Durable();
    if (battle_rules::breaksAt(step.durable)) {
        bag->removeDurableItemInBagIndex(position, kind);
        step.broke = true;
    }
    return step;
}

}  // namespace

bool HeroBattleStats::ConsumeWeapon() {
    // A piece that breaks leaves the bag and stops being worn in one commit: saved apart, a
    // stop between the two left the worn position naming the next piece in the bag.
    SaveDeal deal("wear");
    takeSources();
    const WearStep step = wearPiece(_weaponBag, _equipWeaponInventoryNum, Kind::WEAPON,
                                    "武器消耗:Old:", "equipWeaponIndex:");
    if (!step.worn) {
        return false;
    }
    if (!step.broke) {
        // Only the number in the window changes; power and the copy in the hand stay valid while
        // the weapon holds.
        showPiece(_weaponWindow.get(), _equipWeapon.get(), step.durable, false);
        return false;
    }
    if (bk::GameObject* held = _weaponObject.get()) {
        bk::destroy(held);
    }
    _weaponObject.reset();
    _equipWeapon = _defaultWeapon;
    // The old position cannot be kept: if entry 1 of three breaks, the third piece moves up to 1
    // and would be worn unasked.
    _equipWeaponInventoryNum = battle_rules::kNothingEquipped;
    bk::Prefs::setInt(PrefKey::EQUIP_WEAPON_INVENTORY_NUM, _equipWeaponInventoryNum);
    const WeaponStats* w = weaponStats();
    _power = w != nullptr ? w->_power : 0;
    showPiece(_weaponWindow.get(), _defaultWeapon.get(), 0, true);
    return true;
}

bool HeroBattleStats::ConsumeArmor() {
    // As for the weapon: the broken piece and the worn position in one commit.
    SaveDeal deal("wear");
    takeSources();
    const WearStep step = wearPiece(_armorBag, _equipArmorInventoryNum, Kind::ARMOR,
                                    "防具消耗:Old:", "equipArmorIndex:");
    if (!step.worn) {
        return false;
    }
    if (!step.broke) {
        showPiece(_armorWindow.get(), _equipArmor.get(), step.durable, false);
        return false;
    }
    _equipArmor = _defaultArmor;
    _equipArmorInventoryNum = battle_rules::kNothingEquipped;
    bk::Prefs::setInt(PrefKey::EQUIP_ARMOR_INVENTORY_NUM, _equipArmorInventoryNum);
    const ArmorStats* a = armorStats();
    // The monster's hit has already been worked out when the armour wears, so the default's
    // defence counts from the next hit on.
    _defence = a != nullptr ? a->_defence : 0;
    showPiece(_armorWindow.get(), _defaultArmor.get(), 0, true);
    return true;
}
