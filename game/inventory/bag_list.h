#pragma once
// The hero's four bags: weapons and armour as single pieces with their own durability, tools
// and materials as stacks. Bags are data objects shared by every scene; every change is written
// at once to the bag's save store. Entries always point at templates, never at copies.
//
// Invariants kept by every operation:
//  - the k-th entry of the weapon (armour) bag belongs to the k-th weapon (armour) record of
//    EquipmentSaveData, counting records of that kind only, in file order;
//  - the stack of master index i belongs to the first ToolItemSaveData record with index i and
//    the bag's record kind;
//  - a stack holds at most 99, an equipment bag at most 99 pieces.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/foundation/const_data.h"
#include "game/inventory/item_list.h"

class WeaponStats;
class ArmorStats;

// What every bag is: its kind, its master list and the lookups of templates; the entries and
// their changes are the bag kinds' own.
class BagList {
  public:
    // The bag kinds, as the whole game names them.
    using ITEM_KIND = ::ITEM_KIND;

    // Empty base of the entries.
    class BaseItem {};

    virtual ~BagList();

    // Set when the bags are made: the master lists (the process-wide ones) and the bag's kind.
    ItemList* _itemList = nullptr;
    ITEM_KIND _kind = ITEM_KIND::WEAPON;

    // Empties the bag (used when loading).
    virtual void initBagList() = 0;
    // The master index of the object: the first template of the bag's master list whose
    // translated Name equals the object's; -1 when absent, of the wrong kind, or unknown.
    virtual int searchItemListIndex(const bk::GameObject* object) const = 0;
    // Whether n more of the object fit.
    virtual bool isAddItem(const bk::GameObject* object, int n) const = 0;

    // The bag's kind, in both spellings.
    ITEM_KIND Kind() const { return _kind; }
    ConstData::ITEM_KIND itemKind() const { return _kind; }

  protected:
    BagList() = default;
    BagList(const BagList&) = default;
    BagList& operator=(const BagList&) = default;

    const ItemList::TemplateList* masterList() const;
    // First template of the master list whose Name equals `name`; -1 when none. With
    // `emptyNote`, an empty place of the list is logged as "i:<place>" + the note.
    int indexByName(const std::string& name, const char* emptyNote = nullptr) const;
};

// The translated name of an item template (its BaseItemStats); empty when it has none.
std::string itemNameOf(const bk::GameObject* object);

// A bag of single pieces, each with its own durability.
class EquipmentBagList : public BagList {
  public:
    // The most pieces the bag holds.
    static constexpr int MAX_EQUIPMENT_NUM = 99;

    // One piece: its template, its master index and its durability (never below 0).
    class DurableItem : public BagList::BaseItem {
      public:
        DurableItem() = default;
        // Negative index or durability become 0.
        DurableItem(bk::GameObject* itemObject, int itemIndex, int durable);

        // Read and write access; the setters clamp at 0.
        bk::GameObject* ItemObject() const { return _itemObject.get(); }
        int ItemIndex() const { return _itemIndex; }
        void setItemIndex(int value) { _itemIndex = value < 0 ? 0 : value; }
        int Durable() const { return _durable; }
        void setDurable(int value) { _durable = value < 0 ? 0 : value; }

      private:
        bk::Ref<bk::GameObject> _itemObject;
        int _itemIndex = 0;
        int _durable = 0;
    };

    void initBagList() override;
    // True when the bag's pieces + n stay within 99 (the object is not looked at).
    bool isAddItem(const bk::GameObject* object, int n) const override;
    // First bag position whose template has the object's Name and exactly that durability.
    virtual int searchDurableItemIndex(const bk::GameObject* object, int durable) const = 0;

    // Appends a piece; with `save` also its record, and writes the file. Nothing when the bag
    // is full or the template has no master index. True when a piece was added.
    bool addDurableItem(bk::GameObject* item, int durable, ConstData::ITEM_KIND kind, bool save);
    // Removes the piece at a bag position and its record, and writes the file.
    void removeDurableItem(int bagIndex, ConstData::ITEM_KIND kind);
    // The same as removeDurableItem.
    void removeDurableItemInBagIndex(int bagIndex, ConstData::ITEM_KIND kind);
    // The piece shows the new durability clamped at 0; its record stores it as passed. The old
    // durability is not used. (The facade takes its arguments in another order.)
    void updateDurableItem(int bagIndex, int oldDurable, int newDurable, ConstData::ITEM_KIND kind);

    // The pieces in bag order (position k belongs to the k-th record of the kind).
    std::vector<DurableItem>& getBag() { return _list; }
    const std::vector<DurableItem>& getBag() const { return _list; }

  protected:
    std::vector<DurableItem> _list;
};

// The bag of one kind of piece. `Stats` is the component every template of the kind carries
// (WeaponStats, ArmorStats); `BagKind` the bag's ITEM_KIND. A template without `Stats` has no
// master index here. Instantiated for the two bags below only (bag_list.cpp).
template <class Stats, ITEM_KIND BagKind>
class PieceBagList : public EquipmentBagList {
  public:
    PieceBagList() { _kind = BagKind; }
    // The master index of the object's Name, -1 without an object or without `Stats`.
    int searchItemListIndex(const bk::GameObject* object) const override;
    int searchDurableItemIndex(const bk::GameObject* object, int durable) const override;
};

// The weapon bag and the armour bag.
class WeaponBagList : public PieceBagList<WeaponStats, ITEM_KIND::WEAPON> {};
class ArmorBagList : public PieceBagList<ArmorStats, ITEM_KIND::ARMOR> {};

// A bag of stacks, one per item.
class MultipleItemBagList : public BagList {
  public:
    // The most one stack holds.
    static constexpr int MAX_MULTIPLE_NUM = 99;

    // One stack: its template, its master index and its count (0 to 99).
    class MultipleItem : public BagList::BaseItem {
      public:
        MultipleItem() = default;
        // A negative index becomes 0; the count is clamped as setNum does.
        MultipleItem(bk::GameObject* itemObject, int itemIndex, int num);

        // Read and write access; the index setter clamps at 0.
        bk::GameObject* ItemObject() const { return _itemObject.get(); }
        int ItemIndex() const { return _itemIndex; }
        void setItemIndex(int value) { _itemIndex = value < 0 ? 0 : value; }
        int Num() const { return _num; }
        // Clamped to 0..99.
        void setNum(int value);

      private:
        bk::Ref<bk::GameObject> _itemObject;
        int _itemIndex = 0;
        int _num = 0;
    };

    void initBagList() override;
    // False without an object or a master index; else n + the existing stack's count <= 99.
    bool isAddItem(const bk::GameObject* object, int n) const override;
    // First stack whose template has the same object name as the given object.
    virtual int searchBagListIndex(const bk::GameObject* object) const = 0;
    // First stack position with that master index; -1 when none.
    int isExistItem(int itemIndex) const;

    // Adds n to the item's stack (a new stack when there is none) and updates or creates its
    // record, then writes the file. A new record only with `save`.
    void addMultipleItem(bk::GameObject* item, int n, ConstData::ITEM_KIND kind, bool save);
    // Takes n from the item's stack; at 0 or less the stack and its record go. Writes the file.
    void removeMultipleItem(bk::GameObject* item, int n, ConstData::ITEM_KIND kind);

    // The stacks in the order they were first made.
    std::vector<MultipleItem>& getBag() { return _list; }
    const std::vector<MultipleItem>& getBag() const { return _list; }

  protected:
    int searchBagListIndexByObjectName(const bk::GameObject* object) const;
    std::vector<MultipleItem> _list;
};

// The tool bag: an item is found in the tool list by its translated name.
class ToolBagList : public MultipleItemBagList {
  public:
    ToolBagList();
    int searchItemListIndex(const bk::GameObject* object) const override;
    int searchBagListIndex(const bk::GameObject* object) const override;
};

// The material bag: only templates with a MaterialStatus have a master index.
class MaterialBagList : public MultipleItemBagList {
  public:
    MaterialBagList();
    int searchItemListIndex(const bk::GameObject* object) const override;
    int searchBagListIndex(const bk::GameObject* object) const override;
};

// The four bags together, for scene objects that need them all.
class BagListSet : public bk::ComponentT<BagListSet> {
  public:
    // Set by the scene builder: the process-wide bags.
    WeaponBagList* _weaponBag = nullptr;
    ArmorBagList* _armorBag = nullptr;
    ToolBagList* _toolBag = nullptr;
    MaterialBagList* _materialBag = nullptr;
};
