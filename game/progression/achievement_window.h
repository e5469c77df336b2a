#pragma once
// The achievement window: one row per achievement, those whose present waits first, each with
// its description, its present and, while the present waits, a button that claims it.
//
// A claim pays the present (coins through the status keeper, an item through the bags) and
// marks the record taken, in one deal. A present that does not fit the bag is not paid: the
// full-bag notice shows and the achievement stays claimable.
//
// Row template children: "DescriptionText", "PresentNameText", "ClearImageOff/ClearImageOn",
// "PresentImage/PresentReserveImage", "PresentButton" (inactive) and "LineImage".

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/world/sprite.h"
#include "game/foundation/ui_components.h"
#include "game/progression/achievement_list.h"

class BagHandler;

class AchieveImageChanger : public bk::ComponentT<AchieveImageChanger> {
  public:
    enum class KIND_STATE { STILL = 0, CLEAR = 1, GETPRESENT = 2 };

    std::vector<bk::SpritePtr> _changeImageList;  // one picture per state
    bk::Ref<bk::Image> _image;

    void awake() override;
    void changeImage(int kind);
    void remapRefs(const bk::RefRemap& remap) override { remap(_image); }
};

class AchievementTempData : public bk::ComponentT<AchievementTempData, BaseTempData> {
  public:
    const AchievementList::AchievementData* _achieveData = nullptr;
    int _index = -1;

    const AchievementList::AchievementData* AchieveData() const { return _achieveData; }
    int Index() const { return _index; }
};

class AchievementDataButton : public bk::ComponentT<AchievementDataButton> {
  public:
    AchievementDataButton();

    bk::Ref<AchievementTempData> _tempData;
    std::vector<bk::Ref<AchieveImageChanger>> _changerList;
    bk::Ref<bk::GameObject> _reservedImage;
    bk::Ref<bk::GameObject> _presentWindow;
    bk::Ref<bk::Text> _presentText;
    BagHandler* _hdlBag = nullptr;
    bk::Ref<bk::GameObject> _fullBagWindow;  // the notice for a present that does not fit
    const AchievementList* _achievementList = nullptr;

    void PresentWindow(bk::GameObject* g) { _presentWindow = g; }
    void PresentText(bk::Text* t) { _presentText = t; }
    void HDLBag(BagHandler* b) { _hdlBag = b; }

    void clickAchievementButton();
    void remapRefs(const bk::RefRemap& remap) override;
};

class AchievementCreator : public bk::ComponentT<AchievementCreator> {
  public:
    const AchievementList* _achievementList = nullptr;
    bk::Ref<bk::GameObject> _prefab;
    bk::Ref<bk::GameObject> _parent;
    BagHandler* _bagHandler = nullptr;
    std::vector<bk::SpritePtr> _itemThumbnailList;  // one per present kind
    bk::Ref<bk::GameObject> _presentWindow;
    bk::Ref<bk::Text> _presentText;
    bk::Ref<bk::GameObject> _fullBagWindow;

    // Each showing replaces the rows: the old ones go first. The container lays the rows out
    // in creation order; each row is named after its list position ("<template><index>").
    void onEnable() override;
    void remapRefs(const bk::RefRemap& remap) override;
    void createRow(int index);
};
