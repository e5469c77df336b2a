#pragma once
// Rules of the hero's weapons and armour that the mansion's windows, the shops and the dungeon
// share: a piece's maximum durability and the stored equipped positions. Windows only call
// these; none works a rule out again.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "game/foundation/item_kind.h"

// The maximum durability of `item` as a piece of `kind`: its WeaponStats' (an attacking tool
// counts) for WEAPON, its ArmorStats' for ARMOR. None for no item, a stack kind, or an item
// that is not such a piece.
std::optional<int32_t> maxDurableOf(const bk::GameObject* item, ITEM_KIND kind);
// The same for whichever piece `item` is, a weapon before armour.
std::optional<int32_t> maxDurableOf(const bk::GameObject* item);

// The equipped-position key of a kind ("EquipWeaponInventoryNum" / "EquipArmorInventoryNum"),
// empty for stacks.
std::string equipKeyOf(ITEM_KIND kind);

// The equipped position after the piece at `removed` leaves the bag: the removed piece was the
// equipped one -> 999 (nothing equipped); it lay before the equipped one -> one less; otherwise
// unchanged (999 stays 999).
int equippedAfterRemoval(int stored, int removed);

// Keeps the stored equipped position of `kind` on the same piece when the piece at `removed`
// leaves the bag (nothing for stacks).
void keepEquippedAcrossRemoval(ITEM_KIND kind, int removed);
