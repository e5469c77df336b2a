#pragma once
// Which of the four bags (and master lists) an item belongs to, numbered as the saves store it.
// `ConstData::ITEM_KIND`, `BagList::ITEM_KIND` and `BagDataLoad::ITEM_KIND` all name this one.

// The bag an item goes in; stored as its integer.
enum class ITEM_KIND : int { WEAPON = 0, ARMOR = 1, TOOL = 2, MATERIAL = 3 };
