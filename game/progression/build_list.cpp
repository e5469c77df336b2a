/*
 * Fills the build window: the rows of what can be built, the title of the chosen entry and the
 * panel that weighs its price. Each showing of the list drops the old rows, asks offerBuildData
 * for the entries open to the saved rank, and gives each row's BuildDataKeeper the entry, its
 * record key and the shared selection object. The title and the material panel read their entry
 * from such a selection, so it must be filled before they can show anything.
 */
#include "game/progression/build_list.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/data_key.h"
#include "game/inventory/item_stats.h"
#include "game/mansion/rent.h"
#include "game/progression/build_save_data.h"

namespace {

// Negative because y grows upwards and the rows run down.
constexpr float kRowSpacing = -120.0f;
// Below the last row's middle: its lower half and a margin.
constexpr float kListFoot = 70.0f;

bk::Text* childText(bk::GameObject* g, const std::string& name) {
    if (g == nullptr) {
        return nullptr;
    }
    bk::Transform* t = g->transform().find(name);
    return t != nullptr ? t->gameObject().getComponent<bk::Text>() : nullptr;
}

}  // namespace

// ---- the list ----

BuildListOpener::BuildListOpener() {
    onMessage("openBuildList", &BuildListOpener::openBuildList);
}

void BuildListOpener::openBuildList() {
    if (bk::GameObject* w = _buildList.get()) {
        w->setActive(true);
    }
}

void BuildDataCreator::onEnable() {
    createBuildList();
}

// Read from the MansionHouseRoom on the template, not from the catalogue entry; 0 when the
// template or that component is absent.
int BuildDataCreator::timeSpaceOf(const BuildData& entry) {
    const bk::GameObject* t = entry.RoomObject();
    if (t == nullptr) {
        return 0;
    }
    const auto* house = t->getComponent<MansionHouseRoom>();
    return house != nullptr ? house->UpdateTimeSpace() : 0;
}

// The old rows are removed before the wiring is tested, so a missing catalogue or row template
// leaves an empty list and not a stale one.
void BuildDataCreator::createBuildList() {
    bk::GameObject* parent = _buildParent.get();
    bk::GameObject* prefab = _buildPrefab.get();
    if (parent != nullptr) {
        // The last showing's rows go first; a destroyed row stays readable to the end of the
        // frame, so it is taken off the container at once.
        for (int i = parent->transform().childCount() - 1; i >= 0; --i) {
            // Unparenting shrinks the child count, which is why the loop runs from the last child
            // down.
            bk::GameObject& old = parent->transform().child(i)->gameObject();
            old.transform().setParent(nullptr);
            bk::destroy(&old);
        }
    }
    _rank = bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_RANK, 1);
    if (_buildList == nullptr || prefab == nullptr || parent == nullptr) {
        bk::Log::error("BuildDataCreator: the catalogue or the row template is not set");
        return;
    }
    const std::vector<BuildOffer> offers =
        offerBuildData(*_buildList, _rank, BuildSaveData::Instance());
    // The container grows to hold every row, the first hung from its top edge at the row
    // template's place (the list scrolls once the rows pass its window), and a new showing
    // starts at the top.
    const bk::Vec3 base = prefab->transform().localPosition;
    if (auto* content = parent->getComponent<bk::RectTransform>()) {
        const float rows = static_cast<float>(offers.size());
        // With the template at y -60 and 3 rows, the last middle lies at 60 + 240 = 300 and the
        // foot makes 370. With no rows the formula subtracts one spacing and can fall below zero,
        // hence the clamp.
        content->setHeight(std::max(0.0f, -base.y - kRowSpacing * (rows - 1.0f) + kListFoot));
        content->setAnchoredPosition({0.0f, 0.0f});
    }
    int n = 0;
    for (const BuildOffer& offer : offers) {
        bk::GameObject* row = bk::instantiate(*prefab, &parent->transform());
        row->setName("Row" + std::to_string(n));
        // With the template at y -60, the rows stand at -60, -180 and -300.
        row->transform().localPosition = {base.x, base.y + kRowSpacing * static_cast<float>(n),
                                          base.z};
        setTutorialData(*row);
        setWindowData(*row, offer, timeSpaceOf(*offer._buildData));
        ++n;
    }
}

void BuildDataCreator::setTutorialData(bk::GameObject& row) {
    // The build step is wired while the stored tutorial value is 0, 1 or 2; from 3 on, the rows
    // stay plain.
    if (bk::Prefs::getInt(DataKey::DATAKEY_INT_TUTORIAL_BASE, 0) > 2) {
        return;
    }
    GameTutorialBuildActor* step = _tutorialBuild.get();
    auto* button = row.getComponent<bk::Button>();
    if (step == nullptr || button == nullptr) {
        return;
    }
    step->BuildHouseButton(button);
    // Done for each row, so choosing any entry sends "houseChosen" to the tutorial step.
    button->onClick.bindMessage(step, "houseChosen");
}

void BuildDataCreator::setWindowData(bk::GameObject& row, const BuildOffer& offer, int timeSpace) {
    auto* keeper = row.getComponent<BuildDataKeeper>();
    if (keeper == nullptr) {
        bk::Log::error("BuildDataCreator: the row template has no BuildDataKeeper");
        return;
    }
    keeper->setBuildData(offer._buildData);
    // A selection of another type becomes null here, without a log line.
    keeper->TempData(dynamic_cast<BuildTempData*>(_tempData.get()));
    keeper->ButtonList(_buildButtonList);
    // Index and rank together are the key of the entry's progress record. The index is the
    // position in its rank entry's list, not the row number, which skips built entries.
    keeper->Index(offer._index);
    keeper->Rank(offer._rank);
    keeper->TimeSpace(timeSpace);
    if (auto* visible = row.getComponent<VisibleGameObject>()) {
        // Both lists are emptied first so that nothing carried over from the row template remains.
        // With fewer than two objects in _buildSetList they stay empty.
        visible->_visibleList.clear();
        visible->_disableList.clear();
        if (_buildSetList.size() >= 2) {
            visible->addVisibleObject(_buildSetList[1].get());
            visible->addDisableObject(_buildSetList[0].get());
        }
    }
    // Asked for once and used twice, because Info() logs an error on each call for an entry
    // without a language tag.
    const std::string info = offer._buildData->Info();
    if (bk::Text* t = childText(&row, "BuildText")) {
        t->setText(info);
    }
    keeper->BuildName(info);
}

void BuildDataCreator::remapRefs(const bk::RefRemap& remap) {
    remap(_buildPrefab);
    remap(_buildParent);
    remap(_tempData);
    remap(_buildButtonList);
    remap(_buildSetList);
    remap(_tutorialBuild);
}

// ---- the title ----

void BuildTitleText::awake() {
    if (!_titleText) {
        _titleText = gameObject().getComponent<bk::Text>();
    }
}

// The name is read at the moment of showing, so it must be in the selection before this object is
// enabled; a later change appears at the next showing.
void BuildTitleText::onEnable() {
    BuildTempData* temp = _tempData.get();
    bk::Text* text = _titleText.get();
    if (temp != nullptr && text != nullptr) {
        text->setText(temp->BuildName());
    }
}

void BuildTitleText::remapRefs(const bk::RefRemap& remap) {
    remap(_tempData);
    remap(_titleText);
}

// ---- the material panel ----

bool buildMaterialsEnough(BagHandler* bags, const std::vector<BuildData::BuildMaterialData>& list) {
    return materialsEnough(bags, list, &BuildData::BuildMaterialData::NeedNum);
}

BuildTempData* BuildMaterialDataCreator::selection() const {
    return dynamic_cast<BuildTempData*>(_tempData.get());
}

// Runs as a routine because the panel may open before the selection holds an entry; it then looks
// again each frame.
bk::Routine BuildMaterialDataCreator::createMaterialDatas() {
    resetVerdict();
    // Held as a bk::Ref and not a bare pointer, since the object may be destroyed while the
    // routine waits.
    bk::Ref<BuildTempData> temp = selection();
    if (!temp) {
        bk::Log::error("BuildMaterialDataCreator: the selection is not a BuildTempData");
        co_return;
    }
    // This showing's entry; the routine ends with the panel's object.
    while (temp && temp->getBuildData() == nullptr) {
        co_await bk::nextFrame();
    }
    // The loop ends either with an entry or with the selection gone, so this tells the two apart.
    if (!temp) {
        co_return;
    }
    _create = false;
    const BuildData& entry = *temp->getBuildData();
    // Coins and materials are worked out in separate statements, so the material rows are laid
    // even when the coins fall short. A direct && of the two calls would skip them.
    const bool coinOK = updateCoinInfo(entry.Money());
    const auto& list = entry.MaterialList();
    const bool materialsOK = createMaterialDataPrefab(static_cast<int>(list.size()), list);
    _create = coinOK && materialsOK;
}

// Reads the purse and the bags afresh without touching _create or the rows, so it also sees what
// changed after the panel was filled.
bool BuildMaterialDataCreator::checkNow() {
    BuildTempData* temp = selection();
    if (temp == nullptr || temp->getBuildData() == nullptr) {
        return false;
    }
    const BuildData& entry = *temp->getBuildData();
    const int coins = bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN, 0);
    return coins >= entry.Money() && buildMaterialsEnough(_bagHandler.get(), entry.MaterialList());
}

bool BuildMaterialDataCreator::createMaterialDataPrefab(
    int size, const std::vector<BuildData::BuildMaterialData>& list) {
    bool all = true;
    for (int i = 0; i < size && i < static_cast<int>(list.size()); ++i) {
        const auto& m = list[static_cast<size_t>(i)];
        // The call stands left of && so that each row is laid even after a short one: if row 0 is
        // short, `all` turns false and row 1 still appears. An empty list gives true.
        all = layMaterialRow(i, m.Material(), m.NeedNum()) && all;
    }
    return all;
}
