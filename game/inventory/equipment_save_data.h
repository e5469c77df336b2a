#pragma once
// The weapon and armour records, one per piece, weapons and armour interleaved in the order the
// pieces were obtained. The k-th weapon record belongs to the k-th entry of the weapon bag, and
// likewise for armour.

#include <vector>

#include "game/foundation/base_save_data.h"
#include "game/foundation/const_data.h"

// One piece's record.
struct EquipmentSaveDataRecord {
    // Numbered apart from ConstData::ITEM_KIND: map explicitly.
    enum class EQUIPMENT_KIND { KIND_WEAPON = 0, KIND_ARMOR = 1 };

    // The JSON keys, in declaration order: the master index, the durability, weapon or armour.
    int _index = 0;
    int _durable = 0;
    EQUIPMENT_KIND _kind = EQUIPMENT_KIND::KIND_WEAPON;

    // Read access; setDurable stores the value as given.
    int Index() const { return _index; }
    int Durable() const { return _durable; }
    void setDurable(int value) { _durable = value; }
    EQUIPMENT_KIND Kind() const { return _kind; }

    // Writes the three keys.
    void writeJson(bk::Json& j) const;
    // False when a field is missing or not an integer (the record is then dropped).
    bool readJson(const bk::Json& j);
};

// The store of the weapon and armour bags' pieces ("EquipmentSaveData").
class EquipmentSaveData : public SaveDataStore<EquipmentSaveData, EquipmentSaveDataRecord> {
  public:
    // The record's short name.
    using EquipmentData = EquipmentSaveDataRecord;

    // The file's name and its list's key.
    static constexpr const char* FILE_NAME = "EquipmentSaveData";
    static constexpr const char* LIST_KEY = "_equipmentList";

    // The records in file order, as the store base reads and writes them.
    std::vector<EquipmentData> _equipmentList;
    std::vector<EquipmentData>& records() { return _equipmentList; }

    // Appends a record (armour for any kind but WEAPON) and gives it; the file is not written.
    EquipmentData* createEquipmentData(int index, int durable, ConstData::ITEM_KIND kind);
    // File position of the k-th record of the kind (WEAPON or ARMOR), -1 when there is none.
    int searchEquipmentIndex(int bagIndex, ConstData::ITEM_KIND kind) const;
    // Removes the record at a file position (nothing out of range); the file is not written.
    void removeEquipmentData(int filePos);
    // The record at a file position; null, logged, out of range.
    EquipmentData* getEquipmentData(int filePos);
    int getEquipmentCount() const { return static_cast<int>(_equipmentList.size()); }
};
