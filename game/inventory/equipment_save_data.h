#pragma once
// The weapon and armour records, one per piece, weapons and armour interleaved in the order the
// pieces were obtained. The k-th weapon record belongs to the k-th entry of the weapon bag, and
// likewise for armour.

#include <vector>

#include "game/foundation/base_save_data.h"
#include "game/foundation/const_data.h"

struct EquipmentSaveDataRecord {
    // Numbered apart from ConstData::ITEM_KIND: map explicitly.
    enum class EQUIPMENT_KIND { KIND_WEAPON = 0, KIND_ARMOR = 1 };

    int _index = 0;
    int _durable = 0;
    EQUIPMENT_KIND _kind = EQUIPMENT_KIND::KIND_WEAPON;

    int Index() const { return _index; }
    int Durable() const { return _durable; }
    void setDurable(int value) { _durable = value; }
    EQUIPMENT_KIND Kind() const { return _kind; }

    void writeJson(bk::Json& j) const;
    // False when a field is missing or not an integer (the record is then dropped).
    bool readJson(const bk::Json& j);
};

class EquipmentSaveData : public SaveDataStore<EquipmentSaveData, EquipmentSaveDataRecord> {
  public:
    using EquipmentData = EquipmentSaveDataRecord;

    static constexpr const char* FILE_NAME = "EquipmentSaveData";
    static constexpr const char* LIST_KEY = "_equipmentList";

    std::vector<EquipmentData> _equipmentList;
    std::vector<EquipmentData>& records() { return _equipmentList; }

    // Appends a record (armour for any kind but WEAPON) and gives it; the file is not written.
    EquipmentData* createEquipmentData(int index, int durable, ConstData::ITEM_KIND kind);
    // File position of the k-th record of the kind (WEAPON or ARMOR), -1 when there is none.
    int searchEquipmentIndex(int bagIndex, ConstData::ITEM_KIND kind) const;
    void removeEquipmentData(int filePos);
    EquipmentData* getEquipmentData(int filePos);
    int getEquipmentCount() const { return static_cast<int>(_equipmentList.size()); }
};
