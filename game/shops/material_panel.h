#pragma once
// The material panel of the confirm dialogs that spend materials: the composition room's, the
// mansion's level-up and the build list's. A panel lists what is needed beside what the bags
// hold, colours the price and each short row red, and gives a verdict the confirm button checks
// again at the moment of confirmation.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/graphic.h"
#include "game/foundation/const_data.h"
#include "game/foundation/ui_components.h"
#include "game/inventory/bag_handler.h"

// The material panel of a confirm dialog. Each showing decides afresh: the verdict and the price
// line are reset, the panel waits until its record is filled, then compares the price with the
// coins and every material with the bags. An empty material list counts as enough.
class BaseMaterialDataCreator : public bk::Component {
  public:
    bk::Ref<bk::GameObject> _materialPrefab;  // a material row's template
    bk::Ref<bk::GameObject> _materialParent;  // where the rows go
    bk::Ref<bk::Text> _paymentText;           // the price
    bk::Ref<bk::Text> _goldText;              // the coin mark beside it
    bk::Ref<BagHandler> _bagHandler;          // the bags the materials are counted in
    bk::Ref<BaseTempData> _tempData;          // the record of what is being confirmed
    bool _create = false;                     // the verdict: coins and materials enough

    // The verdict of this showing.
    bool Create() const { return _create; }

    // Waits for the record, then lists its rows and decides the verdict.
    virtual bk::Routine createMaterialDatas() = 0;
    // The verdict recomputed now from the record, the coins and the bags, without new rows
    // (the confirm asks it again at the moment of confirmation).
    virtual bool checkNow() { return _create; }

    // Starts createMaterialDatas() at each showing.
    void onEnable() override;
    void remapRefs(const bk::RefRemap& remap) override;

    // Shows `money` as the price, red when the coins fall short; whether they suffice.
    bool updateCoinInfo(int money);
    // Fills a row with a material's name, need and holding, red when short; whether it suffices.
    bool setInfoToPrefab(bk::GameObject* row, const std::string& name, int useNum, int haveNum);
    // The bag an item template belongs in (attacking and healing tools are tools).
    static ConstData::ITEM_KIND getDataKind(const bk::GameObject* item);

  protected:
    BaseMaterialDataCreator();
    // Lays row `i` of the list under the parent, 40 units below the one before, with the
    // material's name, `need` and what the bags hold; whether the bags hold the material in that
    // number (no material: no). Without a row template or a parent it only counts.
    bool layMaterialRow(int i, bk::GameObject* material, int need);
    BaseMaterialDataCreator(const BaseMaterialDataCreator&) = default;
    // Clears the verdict and the price line at the start of a showing.
    void resetVerdict();
};

// Whether the bags hold `need` of `material` (no material or no bags: no), counted in the
// material's own bag.
bool bagsHold(BagHandler* bags, const bk::GameObject* material, int need);

// Whether every material of the list is in the bags in its number: `needOf` gives a record's
// number (a member such as `&MaterialData::Num`), `Material()` its template. An empty list is
// enough.
template <class Record, class NeedOf>
bool materialsEnough(BagHandler* bags, const std::vector<Record>& list, NeedOf needOf) {
    for (const Record& m : list) {
        if (!bagsHold(bags, m.Material(), std::invoke(needOf, m))) {
            return false;
        }
    }
    return true;
}

// Confirms a dialog only when its panel's verdict holds now.
class MaterialCheckButton : public bk::ComponentT<MaterialCheckButton> {
  public:
    // Answers "clickMaterialCheckButton" and "changeCheckVisible".
    MaterialCheckButton();

    bk::Ref<BaseMaterialDataCreator> _materialCreator;  // the panel whose verdict counts
    bk::Ref<VisibleGameObject> _visible;                // the switch thrown on success
    bool _check = false;                                // the last click's verdict
    bool _visibleExecute = false;                       // throw the switch on success

    // Whether the last click found the panel's verdict holding.
    bool Check() const { return _check; }

    // Takes the switch on its own object.
    void awake() override;
    // Checks the panel's verdict now; on success throws the switch when asked to.
    void clickMaterialCheckButton();
    // Throws the switch.
    void changeCheckVisible();
    void remapRefs(const bk::RefRemap& remap) override;
};
