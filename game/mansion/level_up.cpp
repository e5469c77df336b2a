/*
 * Carries a room's level-up from the tap on the room to the end of the building work.
 * MansionLevelUpAccessor points the popup's button at the tapped room; EnterLevelUpButton copies
 * that room, its next template and the cost into the records on one holder object;
 * MansionLevelUpConfirmButton reads them back, tests them and makes the swap. The records are the
 * only link between the two buttons, so they must be filled before the confirmation is pressed.
 * BuildLevelUpEffect then runs as a routine over several frames, and its running flag blocks a
 * second confirmation until it ends.
 */
#include "game/mansion/level_up.h"

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/foundation/bgm_manager.h"
#include "game/foundation/save_deal.h"
#include "game/foundation/se_manager.h"
#include "game/foundation/sound_manager.h"
#include "game/mansion/room.h"
#include "game/mansion/room_save_data.h"
#include "game/mansion/room_wiring.h"

// ---- the cost ----

std::vector<CompositionList::MaterialData> MansionRoomLevelUpInfo::changeCompositionList() const {
    std::vector<CompositionList::MaterialData> list;
    list.reserve(_materialList.size());
    for (const MaterialData& m : _materialList) {
        // An entry whose material is gone is passed on as null rather than dropped; the payment in
        // the confirm button skips such entries.
        list.emplace_back(m.Material(), m.NeedNum());
    }
    return list;
}

// The entries are plain values, not components, so the references inside them are reached here one
// by one.
void MansionRoomLevelUpInfo::remapRefs(const bk::RefRemap& remap) {
    for (MaterialData& m : _materialList) {
        remap(m._material);
    }
}

// ---- the room's side ----

void MansionLevelUpAccessor::EnterLevelUp(EnterLevelUpButton* b) {
    _enterLevelUp = b;
}

MansionLevelUpAccessor::MansionLevelUpAccessor() {
    onMessage("levelUp", &MansionLevelUpAccessor::onLevelUp);
}

void MansionLevelUpAccessor::onLevelUp(const bk::MessageArg& a) {
    // A message whose argument is not a game object is dropped.
    if (auto* room = dynamic_cast<bk::GameObject*>(a.asObject())) {
        levelUp(*room);
    }
}

void MansionLevelUpAccessor::levelUp(bk::GameObject& room) {
    if (bk::GameObject* marker = _levelUpMaxImage.get()) {
        marker->setActive(!canLevelUp());
    }
    if (EnterLevelUpButton* b = _enterLevelUp.get()) {
        // The button is pointed here even at the top level; its own canLevelUp test refuses the
        // press then.
        b->Accessor(this);
    }
    _baseRoom = &room;
}

void MansionLevelUpAccessor::remapRefs(const bk::RefRemap& remap) {
    remap(_levelUpInfo);
    remap(_levelUpRoomObject);
    remap(_enterLevelUp);
    remap(_baseRoom);
    remap(_levelUpMaxImage);
}

// ---- the popup's button ----

EnterLevelUpButton::EnterLevelUpButton() {
    onMessage("clickLevelUpButton", &EnterLevelUpButton::clickLevelUpButton);
}

void EnterLevelUpButton::awake() {
    _visible = gameObject().getComponent<VisibleGameObject>();
}

void EnterLevelUpButton::clickLevelUpButton() {
    MansionLevelUpAccessor* a = _accessor.get();
    bk::GameObject* holder = _tempData.get();
    if (a == nullptr || holder == nullptr) {
        return;
    }
    // Passing this test also guarantees that LevelUpInfo() and LevelUpRoomObject() are not null
    // below.
    if (!a->canLevelUp()) {
        bk::Log::info("LevelUp: the room is at its top level");
        return;
    }
    auto* comp = holder->getComponent<CompositionProductTempData>();
    auto* product = holder->getComponent<ProductTempData>();
    auto* room = holder->getComponent<BuildLevelUpTempData>();
    // All three records are looked up before the first is written, so a missing one leaves the
    // others as they were and the dialog unopened.
    if (comp == nullptr || product == nullptr || room == nullptr) {
        return;
    }
    comp->setMaterialList(a->LevelUpInfo()->changeCompositionList());
    product->setProductData(a->LevelUpRoomObject());
    product->setProductValue(a->LevelUpInfo()->Money());
    room->BaseRoom(a->BaseRoom());
    if (VisibleGameObject* v = _visible.get()) {
        v->changeVisible();
    }
}

void EnterLevelUpButton::remapRefs(const bk::RefRemap& remap) {
    remap(_tempData);
    remap(_accessor);
    remap(_visible);
}

// ---- the building work ----

BuildLevelUpEffect::BuildLevelUpEffect() = default;

void BuildLevelUpEffect::startBuildEffect(bk::GameObject& room) {
    if (bk::GameObject* guard = _menuGuard.get()) {
        guard->setActive(true);
    }
    // Set before the routine starts, so that running() already answers true for a press that comes
    // right after this one.
    _running = true;
    startRoutine(effectRoutine(room.getComponent<BaseMansionRoom>()));
}

bk::Routine BuildLevelUpEffect::effectRoutine(bk::Ref<BaseMansionRoom> room) {
    bk::Log::info("エフェクトスタート:");
    // Shared by the routine and both callbacks: each holds its own pointer, so the counter lives
    // as long as the last of them.
    auto count = std::make_shared<int>(0);
    if (BaseMansionRoom* r = room.get()) {
        auto done = [count](int n) { *count += n; };
        r->createBuildEffectAnimation(done, 3.0f, 2.0f, false);
        r->createBuildOldmanAnimation(done, 3.0f, false);
    }
    if (SoundManager* sm = SoundManager::Instance()) {
        if (SEManager* se = sm->ManagerSE()) {
            se->playSoundEffect("tonkachi");
        }
    }
    bk::Log::info("エフェクト待つ:");
    // A room that is gone calls back no more: the end comes at once then.
    while (*count <= 1 && room) {
        // Both animations add to the counter through the same callback. With 1 from each, the
        // first brings it to 1 and the wait goes on; the second brings it to 2 and ends it.
        co_await bk::nextFrame();
    }
    bk::Log::info("エフェクト終了:");
    // No wait lies between here and the end, so the window is up before the guard goes down and
    // both happen in the same frame.
    if (bk::GameObject* w = _completeWindow.get()) {
        w->setActive(true);
    }
    if (bk::GameObject* guard = _menuGuard.get()) {
        guard->setActive(false);
    }
    _running = false;
    if (BGMManager* music = BGMManager::InstanceBGMManager()) {
        music->PauseBGM(false);
    }
}

void BuildLevelUpEffect::remapRefs(const bk::RefRemap& remap) {
    remap(_completeWindow);
    remap(_menuGuard);
}

// ---- the confirmation ----

MansionLevelUpConfirmButton::MansionLevelUpConfirmButton() {
    onMessage("clickLevelUpButton", &MansionLevelUpConfirmButton::clickLevelUpButton);
}

void MansionLevelUpConfirmButton::awake() {
    // The base class goes first; the lookups after it fill only the references that are still
    // empty.
    BaseShopConfirmOKButton::awake();
    if (!_materialCheck) {
        _materialCheck = getComponent<MaterialCheckButton>();
    }
    if (!_compTempData && _tempData) {
        _compTempData = _tempData->gameObject().getComponent<CompositionProductTempData>();
    }
}

void MansionLevelUpConfirmButton::clickLevelUpButton() {
    ProductTempData* product = _tempData.get();
    CompositionProductTempData* comp = _compTempData.get();
    MaterialCheckButton* check = _materialCheck.get();
    BagHandler* bags = _bagHandler.get();
    // The room's record is expected on the same object as the product record, which is where
    // EnterLevelUpButton wrote it.
    auto* roomRecord =
        product != nullptr ? product->gameObject().getComponent<BuildLevelUpTempData>() : nullptr;
    if (product == nullptr || comp == nullptr || check == nullptr || bags == nullptr ||
        roomRecord == nullptr) {
        return;
    }
    if (BuildLevelUpEffect* effect = _buildUpEffect.get(); effect != nullptr && effect->running()) {
        return;  // one level-up at a time
    }
    // Every condition before anything changes.
    bk::GameObject* base = roomRecord->BaseRoom();
    bk::GameObject* next = product->ProductData();
    const BaseMansionRoom* baseRoom =
        base != nullptr ? base->getComponent<BaseMansionRoom>() : nullptr;
    const BaseMansionRoom* nextRoom =
        next != nullptr ? next->getComponent<BaseMansionRoom>() : nullptr;
    if (baseRoom == nullptr || nextRoom == nullptr || base->destroyed()) {
        bk::Log::info("LevelUp: no room or no next level; nothing is paid");
        return;
    }
    // A room at level 2 accepts a template of its own kind at level 3, but not one at level 2 or
    // 1.
    if (nextRoom->Kind() != baseRoom->Kind() || nextRoom->Level() <= baseRoom->Level()) {
        bk::Log::error("LevelUp: the next template is not this room's next level; refused");
        return;
    }
    // levelUpRoom skips the count when the record is missing, so without this test the coins would
    // be spent on a level that is not stored.
    if (RoomSaveData::Instance().searchRoomData(baseRoom->Floor(), baseRoom->Number()) == nullptr) {
        bk::Log::error("LevelUp: no stored room at floor " + std::to_string(baseRoom->Floor()) +
                       ", slot " + std::to_string(baseRoom->Number()) + "; nothing is paid");
        return;
    }
    // The check is run on this press, and its answer is read only afterwards.
    check->clickMaterialCheckButton();
    if (!check->Check()) {
        return;
    }

    if (BGMManager* music = BGMManager::InstanceBGMManager()) {
        // Silent during the building work; effectRoutine turns the music on again at its end.
        music->PauseBGM(true);
    }
    int level = 0;
    {
        // Coins, materials and the room's stored level: one commit.
        SaveDeal deal("level-up");
        // The inner braces close the deal before the missions are told. The store's own Save() in
        // levelUpRoom falls inside it.
        updatePayment(true);
        for (const auto& m : comp->MaterialList()) {
            if (m.Material() != nullptr) {
                bags->removeItem(m.Material(), ConstData::ITEM_KIND::MATERIAL, m.Num(), -1);
            }
        }
        level = levelUpRoom(*base, *next);
    }
    updateMission(level);
    if (VisibleGameObject* v = check->gameObject().getComponent<VisibleGameObject>()) {
        v->changeVisible();
    }
}

// Builds the next room from the template, gives it the old room's place and identity, then removes
// the old one. Returns the new room's level for the missions.
int MansionLevelUpConfirmButton::levelUpRoom(bk::GameObject& base, bk::GameObject& next) {
    auto* old = base.getComponent<BaseMansionRoom>();
    bk::Transform* floor = base.transform().parent();
    bk::GameObject* room = bk::instantiate(next, &base.transform());
    // Zero is relative to the parent, so this must come while the new room is still a child of the
    // old one; only then does it move to the floor.
    room->transform().localPosition = {0.0f, 0.0f, 0.0f};
    room->transform().setParent(floor, true);
    room->setName(base.name());
    room->transform().setSiblingIndex(base.transform().siblingIndex());
    auto* fresh = room->getComponent<BaseMansionRoom>();
    // Read from the old room while it still exists; the new one comes from a template and has to
    // be told where it stands.
    const int floorNo = old->Floor();
    const int number = old->Number();
    const ConstData::ROOM_KIND kind = old->Kind();
    if (MansionRoomWiring* creator = MansionRoomWiring::of(_roomCreator.get())) {
        creator->addRoomData(*fresh, kind, floorNo, number);
        creator->addAccessorData(*room, fresh->Kind(), floorNo, number);
    } else {
        // Without the factory only the floor and number are set, which the record search below
        // needs.
        fresh->Floor(floorNo);
        fresh->Number(number);
    }
    // The stored level is counted up from the record, not copied from the template.
    RoomSaveData& store = RoomSaveData::Instance();
    if (RoomSaveData::RoomData* record = store.searchRoomData(fresh->Floor(), fresh->Number())) {
        // A stored level of 2 becomes 3.
        record->Level(record->Level() + 1);
        store.Save();
    }
    // Detached first, so the floor no longer lists the old room, whenever its destruction takes
    // effect.
    base.transform().setParent(nullptr);
    bk::destroy(&base);
    if (BuildLevelUpEffect* effect = _buildUpEffect.get()) {
        // The work plays on the new room, as the old one is gone by now.
        effect->startBuildEffect(*room);
    }
    return fresh->Level();
}

void MansionLevelUpConfirmButton::updateMission(int level) {
    ProductTempData* product = _tempData.get();
    bk::GameObject* next = product != nullptr ? product->ProductData() : nullptr;
    // The kind is read from the template, because the room that was raised has already been
    // replaced.
    const BaseMansionRoom* room = next != nullptr ? next->getComponent<BaseMansionRoom>() : nullptr;
    if (room == nullptr) {
        return;
    }
    bk::Log::info("UpdateMission(LevelUp):" + std::to_string(level));
    bk::GameObject* missions = _missionClear.get();
    if (missions == nullptr) {
        return;
    }
    // Stays false when no component implements the interface; the completion's button is still
    // told. Only the first one found is asked.
    bool result = false;
    for (const auto& c : missions->components()) {
        if (auto* m = dynamic_cast<ILevelUpMissions*>(c.get())) {
            result = m->updateLevelUpClear(room->Kind(), level);
            break;
        }
    }
    if (bk::GameObject* ok = _buildCompOKButton.get()) {
        ok->sendMessage("MissionResult", result);
    }
}

void MansionLevelUpConfirmButton::remapRefs(const bk::RefRemap& remap) {
    // The base class handles its own references, among them _tempData, which this class uses but
    // does not list.
    BaseShopConfirmOKButton::remapRefs(remap);
    remap(_roomCreator);
    remap(_missionClear);
    remap(_buildUpEffect);
    remap(_buildCompOKButton);
    remap(_materialCheck);
    remap(_compTempData);
}
