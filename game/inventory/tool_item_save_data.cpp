/*
 * Keeps the tool and material stacks as one flat list of records and converts each to and from
 * JSON. A stack is found by a linear search on master index and record kind together, and the
 * resulting file position serves for reading or removing it. Changes here touch only the list in
 * memory.
 */
#include "game/inventory/tool_item_save_data.h"

#include "engine/core/log.h"

void ToolItemSaveDataRecord::writeJson(bk::Json& j) const {
    bk::writeField(j, "_index", _index);
    bk::writeField(j, "_num", _num);
    bk::writeField(j, "_kind", _kind);
}

bool ToolItemSaveDataRecord::readJson(const bk::Json& j) {
    // Every field must be there and be an integer: a default would be a real item.
    const bool ok = bk::readRequired(j, "_index", _index) && bk::readRequired(j, "_num", _num) &&
                    bk::readRequired(j, "_kind", _kind);
    // Reading stops at the first bad field, so after a failure the record may be partly
    // overwritten and must not be used.
    return ok;
}

// On false, `out` is left unwritten, so callers must test the result before reading it.
bool ToolItemSaveData::recordKindOf(ConstData::ITEM_KIND kind, ToolData::TOOL_KIND* out) {
    if (kind == ConstData::ITEM_KIND::TOOL) {
        *out = ToolData::TOOL_KIND::KIND_TOOL;
        return true;
    }
    if (kind == ConstData::ITEM_KIND::MATERIAL) {
        *out = ToolData::TOOL_KIND::KIND_MATERIAL;
        return true;
    }
    return false;
}

ToolItemSaveData::ToolData* ToolItemSaveData::createMultipleData(int index, int num,
                                                                 ConstData::ITEM_KIND kind) {
    if (index < 0) {
        return nullptr;
    }
    ToolData d;
    d._index = index;
    // Goes through setNum for the cap: a count of 120 is stored as 99.
    d.setNum(num);
    d._kind = kind == ConstData::ITEM_KIND::TOOL ? ToolData::TOOL_KIND::KIND_TOOL
                                                 : ToolData::TOOL_KIND::KIND_MATERIAL;
    _toolList.push_back(d);
    // The pointer lasts only until the list next grows or loses a record, since either can move
    // the elements.
    return &_toolList.back();
}

int ToolItemSaveData::searchToolIndex(int index, ConstData::ITEM_KIND kind) const {
    ToolData::TOOL_KIND want;
    if (!recordKindOf(kind, &want)) {
        return -1;
    }
    for (size_t i = 0; i < _toolList.size(); ++i) {
        // Index alone is ambiguous: tool 3 and material 3 are different items.
        if (_toolList[i]._kind == want && _toolList[i]._index == index) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

ToolItemSaveData::ToolData* ToolItemSaveData::searchMultipleDatas(int index,
                                                                  ConstData::ITEM_KIND kind) {
    int pos = searchToolIndex(index, kind);
    return pos < 0 ? nullptr : &_toolList[static_cast<size_t>(pos)];
}

void ToolItemSaveData::removeMultipleData(int filePos) {
    if (filePos >= 0 && filePos < getToolCount()) {
        // Later records move down by one, so file positions held from before are stale: after
        // removing 2, the old 3 is at 2.
        _toolList.erase(_toolList.begin() + filePos);
    }
}

ToolItemSaveData::ToolData* ToolItemSaveData::getToolData(int filePos) {
    // Unlike removeMultipleData, which ignores a bad position silently, this logs it and gives
    // null.
    if (filePos < 0 || filePos >= getToolCount()) {
        bk::Log::error("ToolSaveData.jsonのIndex範囲外!");
        return nullptr;
    }
    return &_toolList[static_cast<size_t>(filePos)];
}
