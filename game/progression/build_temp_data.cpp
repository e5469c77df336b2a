/*
 * Moves a clicked catalogue row's entry into the selection that the build windows share. The
 * keeper copies its fields first and only then switches windows, because the material window's
 * title reads the selection as it is enabled.
 */
#include "game/progression/build_temp_data.h"

#include "engine/core/log.h"

BuildTempData::BuildTempData() {
    onMessage("deleteTempData", &BuildTempData::deleteTempData);
}

void BuildTempData::deleteTempData() {
    _buildData.reset();
    _buildName.clear();
    // -1 marks rank, position, floor and slot as unset, since 0 is a real position, floor and
    // slot.
    _rank = -1;
    _index = -1;
    _floor = -1;
    _number = -1;
    _timeSpace = 0;
}

BuildDataKeeper::BuildDataKeeper() {
    onMessage("clickBuildMaterialConfirm", &BuildDataKeeper::clickBuildMaterialConfirm);
}

void BuildDataKeeper::awake() {
    _visible = gameObject().getComponent<VisibleGameObject>();
}

void BuildDataKeeper::remapRefs(const bk::RefRemap& remap) {
    remap(_tempData);
    remap(_buttonList);
    remap(_visible);
}

void BuildDataKeeper::clickBuildMaterialConfirm() {
    if (BuildTempData* temp = _tempData.get()) {
        // Floor and slot are not touched here; the row knows only what is built, not where.
        temp->_buildData = _buildData;
        temp->_buildName = _buildName;
        temp->_rank = _rank;
        temp->_index = _index;
        temp->_timeSpace = _timeSpace;
    } else {
        bk::Log::error("BuildDataKeeper: no shared selection");
    }
    // A row without an entry is treated as a room.
    changeButtonActive(_buildData == nullptr || !_buildData->isFloor());
    if (VisibleGameObject* v = _visible.get()) {
        v->changeVisible();
    }
}

void BuildDataKeeper::changeButtonActive(bool room) {
    if (_buttonList.size() < 2) {
        bk::Log::error("BuildDataKeeper: the material window's two controls are not set");
        return;
    }
    if (bk::GameObject* first = _buttonList[0].get()) {
        first->setActive(room);
    }
    if (bk::GameObject* second = _buttonList[1].get()) {
        second->setActive(!room);
    }
}
