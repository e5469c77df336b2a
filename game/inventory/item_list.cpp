/*
 * Picks one of the four master lists by item kind and reads templates from it by position, giving
 * null for a position outside the list.
 */
#include "game/inventory/item_list.h"

const ItemList::TemplateList& ItemList::listOf(ConstData::ITEM_KIND kind) const {
    switch (kind) {
        case ConstData::ITEM_KIND::WEAPON:
            return _weaponList;
        case ConstData::ITEM_KIND::ARMOR:
            return _armorList;
        case ConstData::ITEM_KIND::TOOL:
            return _toolList;
        case ConstData::ITEM_KIND::MATERIAL:
            return _materialList;
    }
    // A value that matches no case above gets the material list.
    return _materialList;
}

ItemList::TemplateList& ItemList::listOf(ConstData::ITEM_KIND kind) {
    // Borrows the const overload's switch; casting const away is valid because this object is
    // non-const here.
    return const_cast<TemplateList&>(static_cast<const ItemList*>(this)->listOf(kind));
}

bk::GameObject* ItemList::templateAt(ConstData::ITEM_KIND kind, int index) const {
    const TemplateList& list = listOf(kind);
    if (index < 0 || index >= static_cast<int>(list.size())) {
        return nullptr;
    }
    return list[static_cast<size_t>(index)].get();
}
