#pragma once
// The tool and material records, one per stack, in the order the stacks were first created.
// The stack of master index i belongs to the first record with index i and its kind.

#include <vector>

#include "game/foundation/base_save_data.h"
#include "game/foundation/const_data.h"

struct ToolItemSaveDataRecord {
    // Numbered apart from ConstData::ITEM_KIND (MATERIAL is 1 here): map explicitly.
    enum class TOOL_KIND { KIND_TOOL = 0, KIND_MATERIAL = 1 };
    static constexpr int MAX_NUM = 99;

    int _index = 0;
    int _num = 0;
    TOOL_KIND _kind = TOOL_KIND::KIND_TOOL;

    int Index() const { return _index; }
    int Num() const { return _num; }
    // Capped at 99.
    void setNum(int value) { _num = value > MAX_NUM ? MAX_NUM : value; }
    TOOL_KIND Kind() const { return _kind; }

    void writeJson(bk::Json& j) const;
    // False when a field is missing or not an integer (the record is then dropped).
    bool readJson(const bk::Json& j);
};

class ToolItemSaveData : public SaveDataStore<ToolItemSaveData, ToolItemSaveDataRecord> {
  public:
    using ToolData = ToolItemSaveDataRecord;

    static constexpr const char* FILE_NAME = "ToolItemSaveData";
    static constexpr const char* LIST_KEY = "_toolList";

    std::vector<ToolData> _toolList;
    std::vector<ToolData>& records() { return _toolList; }

    // Appends a record (count capped at 99; material for any kind but TOOL) and gives it;
    // nothing for a negative index. The file is not written.
    ToolData* createMultipleData(int index, int num, ConstData::ITEM_KIND kind);
    // The first record with that index and the kind's record kind, or null.
    ToolData* searchMultipleDatas(int index, ConstData::ITEM_KIND kind);
    // File position of that record; -1 when there is none, always -1 for equipment kinds.
    int searchToolIndex(int index, ConstData::ITEM_KIND kind) const;
    void removeMultipleData(int filePos);
    ToolData* getToolData(int filePos);
    int getToolCount() const { return static_cast<int>(_toolList.size()); }

    // The record kind of a bag kind: TOOL and MATERIAL map, the equipment kinds do not.
    static bool recordKindOf(ConstData::ITEM_KIND kind, ToolData::TOOL_KIND* out);
};
