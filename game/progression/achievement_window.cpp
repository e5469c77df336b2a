/*
 * Builds the achievement rows each time the row maker is enabled, and settles a press on a row's
 * claim button. onEnable empties the container and passes each position from windowOrder to
 * createRow, which reads the saved record, fills the row and hands its button the bags, the
 * windows and the list. The position is kept in the row's AchievementTempData, where
 * clickAchievementButton reads it back to claim. A paid claim changes the row in place; the order
 * of the rows is worked out anew at the next onEnable.
 */
#include "game/progression/achievement_window.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/player_stats.h"
#include "game/progression/achievement_rules.h"
#include "game/progression/achievement_save_data.h"
#include "game/progression/progression_content.h"

namespace {

using State = AchieveImageChanger::KIND_STATE;

bk::GameObject* childOf(bk::GameObject& g, const char* path) {
    bk::Transform* t = g.transform().find(path);
    return t != nullptr ? &t->gameObject() : nullptr;
}

void setText(bk::GameObject& row, const char* path, const std::string& value) {
    if (bk::GameObject* c = childOf(row, path)) {
        if (auto* t = c->getComponent<bk::Text>()) {
            t->setText(value);
        }
    }
}

void showChild(bk::GameObject& row, const char* path, bool on) {
    if (bk::GameObject* c = childOf(row, path)) {
        c->setActive(on);
    }
}

// The row maker and the claim button both resolve their list here, so an index means the same
// entry when a row is made and when it is claimed, even with a null pointer in both.
const AchievementList& listOr(const AchievementList* list) {
    return list != nullptr ? *list : ProgressionAssets::Instance()._achievementList;
}

}  // namespace

void AchieveImageChanger::awake() {
    // An image wired beforehand is kept; the one on the same object is the fallback.
    if (!_image) {
        _image = getComponent<bk::Image>();
    }
}

// `kind` indexes the picture list directly, so the list must keep the order of KIND_STATE. With
// only two pictures, GETPRESENT (2) is out of range and the old picture stays.
void AchieveImageChanger::changeImage(int kind) {
    bk::Image* image = _image.get();
    if (image == nullptr || kind < 0 || kind >= static_cast<int>(_changeImageList.size())) {
        return;
    }
    image->sprite = _changeImageList[static_cast<size_t>(kind)];
}

// ---- the claim ----

AchievementDataButton::AchievementDataButton() {
    onMessage("clickAchievementButton", &AchievementDataButton::clickAchievementButton);
}

// The raw pointers _hdlBag and _achievementList are not remapped. A new bk::Ref member needs a
// line here as well.
void AchievementDataButton::remapRefs(const bk::RefRemap& remap) {
    remap(_tempData);
    remap(_changerList);
    remap(_reservedImage);
    remap(_presentWindow);
    remap(_presentText);
    remap(_fullBagWindow);
}

void AchievementDataButton::clickAchievementButton() {
    const AchievementTempData* temp = _tempData.get();
    if (temp == nullptr) {
        return;
    }
    // The claim is one deal: the present and the record marked taken reach the disk together.
    const achievement_rules::Claim claim = achievement_rules::claimPresent(
        listOr(_achievementList), temp->Index(), AchievementSaveData::Instance(),
        PlayerStats::InstancePlayerStats(), _hdlBag);
    // Whatever gets past this switch is shown as paid, so a new ClaimResult that pays nothing
    // needs a case that returns.
    switch (claim.result) {
        case achievement_rules::ClaimResult::Paid:
            break;
        case achievement_rules::ClaimResult::BagFull:
            if (bk::GameObject* notice = _fullBagWindow.get()) {
                notice->setActive(true);
            }
            return;
        case achievement_rules::ClaimResult::NotClaimable:
        case achievement_rules::ClaimResult::NoPresent:
            return;
    }
    for (auto& changer : _changerList) {
        if (AchieveImageChanger* c = changer.get()) {
            c->changeImage(static_cast<int>(State::GETPRESENT));
        }
    }
    if (bk::GameObject* mark = _reservedImage.get()) {
        mark->setActive(true);
    }
    // This object is deactivated, not destroyed, so the references used below can still be read.
    gameObject().setActive(false);
    if (bk::Text* t = _presentText.get()) {
        t->setText(claim.noticeText);
    }
    if (bk::GameObject* w = _presentWindow.get()) {
        w->setActive(true);
    }
}

// ---- the rows ----

void AchievementCreator::remapRefs(const bk::RefRemap& remap) {
    remap(_prefab);
    remap(_parent);
    remap(_presentWindow);
    remap(_presentText);
    remap(_fullBagWindow);
}

void AchievementCreator::onEnable() {
    bk::GameObject* parent = _parent.get();
    if (parent == nullptr || _prefab.get() == nullptr) {
        bk::Log::error("AchievementCreator: the row template or its container is nothing");
        return;
    }
    // The rows of the last showing go now; a row still showing a claim would be stale.
    for (int i = parent->transform().childCount() - 1; i >= 0; --i) {
        // Counting down keeps the remaining child indices valid while rows leave the container.
        bk::destroyImmediate(&parent->transform().child(i)->gameObject());
    }
    const AchievementList& list = listOr(_achievementList);
    for (int index : achievement_rules::windowOrder(list, AchievementSaveData::Instance())) {
        createRow(index);
    }
    // Each showing starts at the top of the list, as the build list does.
    if (auto* content = parent->getComponent<bk::RectTransform>()) {
        content->setAnchoredPosition({0.0f, 0.0f});
    }
}

// Needs _parent and _prefab set: both are dereferenced here without a test, and onEnable checks
// them before its loop.
void AchievementCreator::createRow(int index) {
    const AchievementList& list = listOr(_achievementList);
    const AchievementList::AchievementData* entry = list.getAchievementData(index);
    if (entry == nullptr) {
        return;
    }
    const AchievementSaveData::AchievementData* record =
        AchievementSaveData::Instance().findAchievementData(index);
    // An achievement without a record counts as neither cleared nor taken.
    const bool cleared = record != nullptr && record->Clear();
    const bool taken = record != nullptr && record->GetPresent();

    bk::GameObject* parent = _parent.get();
    bk::GameObject* row = bk::GameObject::instantiate(*_prefab, &parent->transform());
    row->setName(_prefab->name() + std::to_string(index));

    setText(*row, "DescriptionText", entry->GetLocalizedDiscription());
    setText(*row, "PresentNameText", achievement_rules::presentName(*entry));
    showChild(*row, "ClearImageOff/ClearImageOn", cleared);
    if (bk::GameObject* picture = childOf(*row, "PresentImage")) {
        // The cast to an unsigned type lets the one upper-bound test below turn away a negative
        // kind too.
        const auto kind = static_cast<size_t>(entry->PresentKind());
        if (auto* image = picture->getComponent<bk::Image>();
            image && kind < _itemThumbnailList.size()) {
            image->sprite = _itemThumbnailList[kind];
        }
    }
    showChild(*row, "PresentImage/PresentReserveImage", taken);
    if (bk::GameObject* button = childOf(*row, "PresentButton")) {
        if (auto* claim = button->getComponent<AchievementDataButton>()) {
            claim->HDLBag(_bagHandler);
            claim->PresentWindow(_presentWindow.get());
            claim->PresentText(_presentText.get());
            claim->_fullBagWindow = _fullBagWindow.get();
            claim->_achievementList = _achievementList;
        }
        button->setActive(cleared && !taken);
    }
    if (auto* temp = row->getComponent<AchievementTempData>()) {
        // The row keeps a bare pointer into the list, so the list must outlive the row.
        temp->_achieveData = entry;
        temp->_index = index;
    }
    // Cleared is tested first, so a record that is not cleared shows STILL whatever its present
    // flag says. Cleared and not taken gives CLEAR (1), the one state in which the button above is
    // active.
    const State state = !cleared ? State::STILL : taken ? State::GETPRESENT : State::CLEAR;
    for (AchieveImageChanger* c : row->getComponentsInChildren<AchieveImageChanger>(true)) {
        c->changeImage(static_cast<int>(state));
    }
}
