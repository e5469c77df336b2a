#pragma once
// The tool and material records, one per stack, in the order the stacks were first created.
// The stack of master index i belongs to the first record with index i and its kind.

#include <vector>

#include "game/foundation/base_save_data.h"
#include "game/foundation/const_data.h"

// One stack's record.
struct ToolItemSaveDataRecord {
    // Numbered apart from ConstData::ITEM_KIND (MATERIAL is 1 here): map explicitly.
    enum class TOOL_KIND { KIND_TOOL = 0, KIND_MATERIAL = 1 };
    // The most a stack holds.
    static constexpr int MAX_NUM = 99;

    // The JSON keys, in declaration order: the master index, the count, tool or material.
    int _index = 0;
    int _num = 0;
    TOOL_KIND _kind = TOOL_KIND::KIND_TOOL;

    // Read access.
    int Index() const { return _index; }
    int Num() const { return _num; }
    // Capped at 99.
    void setNum(int value) { _num = value > MAX_NUM ? MAX_NUM : value; }
    TOOL_KIND Kind() const { return _kind; }

    // Writes the three keys.
    void writeJson(bk::Json& j) const;
    // False when a field is missing or not an integer (the record is then dropped).
    bool readJson(const bk::Json& j);
};

// The store of the tool and material bags' stacks ("ToolItemSaveData").
class ToolItemSaveData : public SaveDataStore<ToolItemSaveData, ToolItemSaveDataRecord> {
  public:
    // The record's short name.
    using ToolData = ToolItemSaveDataRecord;

    // The file's name and its list's key.
    static constexpr const char* FILE_NAME = "ToolItemSaveData";
    static constexpr const char* LIST_KEY = "_toolList";

    // The records in file order, as the store base reads and writes them.
    std::vector<ToolData> _toolList;
    std::vector<ToolData>& records() { return _toolList; }

    // Appends a record (count capped at 99; material for any kind but TOOL) and gives it;
    // nothing for a negative index. The file is not written.
    ToolData* createMultipleData(int index, int num, ConstData::ITEM_KIND kind);
    // The first record with that index and the kind's record kind, or null.
    ToolData* searchMultipleDatas(int index, ConstData::ITEM_KIND kind);
    // File position of that record; -1 when there is none, always -1 for equipment kinds.
    int searchToolIndex(int index, ConstData::ITEM_KIND kind) const;
    // Removes the record at a file position (nothing out of range); the file is not written.
    void removeMultipleData(int filePos);
    // The record at a file position; null, logged, out of range.
    ToolData* getToolData(int filePos);
    int getToolCount() const { return static_cast<int>(_toolList.size()); }

    // The record kind of a bag kind: TOOL and MATERIAL map, the equipment kinds do not.
    static bool recordKindOf(ConstData::ITEM_KIND kind, ToolData::TOOL_KIND* out);
};
