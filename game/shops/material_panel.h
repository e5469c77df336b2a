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
    bk::Ref<bk::GameObject> _materialPrefab;
    bk::Ref<bk::GameObject> _materialParent;
    bk::Ref<bk::Text> _paymentText;
    bk::Ref<bk::Text> _goldText;
    bk::Ref<BagHandler> _bagHandler;
    bk::Ref<BaseTempData> _tempData;
    bool _create = false;

    bool Create() const { return _create; }

    virtual bk::Routine createMaterialDatas() = 0;
    // The verdict recomputed now from the record, the coins and the bags, without new rows
    // (the confirm asks it again at the moment of confirmation).
    virtual bool checkNow() { return _create; }

    void onEnable() override;
    void remapRefs(const bk::RefRemap& remap) override;

    bool updateCoinInfo(int money);
    bool setInfoToPrefab(bk::GameObject* row, const std::string& name, int useNum, int haveNum);
    static ConstData::ITEM_KIND getDataKind(const bk::GameObject* item);

  protected:
    BaseMaterialDataCreator();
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
    MaterialCheckButton();

    bk::Ref<BaseMaterialDataCreator> _materialCreator;
    bk::Ref<VisibleGameObject> _visible;
    bool _check = false;
    bool _visibleExecute = false;

    bool Check() const { return _check; }

    void awake() override;
    void clickMaterialCheckButton();
    void changeCheckVisible();
    void remapRefs(const bk::RefRemap& remap) override;
};
