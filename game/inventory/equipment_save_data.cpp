/*
 * Keeps weapon and armour records in one list in file order and turns a bag position into a
 * position in that list. Work on an existing piece takes two steps: searchEquipmentIndex counts
 * the records of one kind to find the file position, and getEquipmentData or removeEquipmentData
 * then takes that position. A search that finds nothing gives -1, which both of them refuse.
 */
#include "game/inventory/equipment_save_data.h"

#include "engine/core/log.h"

void EquipmentSaveDataRecord::writeJson(bk::Json& j) const {
    bk::writeField(j, "_index", _index);
    bk::writeField(j, "_durable", _durable);
    bk::writeField(j, "_kind", _kind);
}

bool EquipmentSaveDataRecord::readJson(const bk::Json& j) {
    // Every field must be there and be an integer: a default would be a real item.
    const bool ok = bk::readRequired(j, "_index", _index) &&
                    bk::readRequired(j, "_durable", _durable) &&
                    bk::readRequired(j, "_kind", _kind);
    return ok;
}

EquipmentSaveData::EquipmentData* EquipmentSaveData::createEquipmentData(
    int index, int durable, ConstData::ITEM_KIND kind) {
    EquipmentData d;
    d._index = index;
    d._durable = durable;
    d._kind = kind == ConstData::ITEM_KIND::WEAPON ? EquipmentData::EQUIPMENT_KIND::KIND_WEAPON
                                                   : EquipmentData::EQUIPMENT_KIND::KIND_ARMOR;
    _equipmentList.push_back(d);
    // Points into the vector: a later append or removal can leave it dangling, so use it at once.
    return &_equipmentList.back();
}

int EquipmentSaveData::searchEquipmentIndex(int bagIndex, ConstData::ITEM_KIND kind) const {
    EquipmentData::EQUIPMENT_KIND want;
    if (kind == ConstData::ITEM_KIND::WEAPON) {
        want = EquipmentData::EQUIPMENT_KIND::KIND_WEAPON;
    } else if (kind == ConstData::ITEM_KIND::ARMOR) {
        want = EquipmentData::EQUIPMENT_KIND::KIND_ARMOR;
    } else {
        return -1;
    }
    if (bagIndex < 0) {
        return -1;
    }
    // With records weapon, armour, weapon, bag position 1 of WEAPON skips the armour and gives
    // file position 2.
    int seen = 0;
    for (size_t i = 0; i < _equipmentList.size(); ++i) {
        if (_equipmentList[i]._kind == want) {
            if (seen == bagIndex) {
                return static_cast<int>(i);
            }
            ++seen;
        }
    }
    return -1;
}

// Later records move down by one, so file positions found before the call must be searched again.
void EquipmentSaveData::removeEquipmentData(int filePos) {
    if (filePos >= 0 && filePos < getEquipmentCount()) {
        _equipmentList.erase(_equipmentList.begin() + filePos);
    }
}

EquipmentSaveData::EquipmentData* EquipmentSaveData::getEquipmentData(int filePos) {
    if (filePos < 0 || filePos >= getEquipmentCount()) {
        bk::Log::error("EquipmentSaveData.jsonのIndex範囲外!");
        return nullptr;
    }
    return &_equipmentList[static_cast<size_t>(filePos)];
}
