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

// On a row's state pictures: one picture per state of the achievement.
class AchieveImageChanger : public bk::ComponentT<AchieveImageChanger> {
  public:
    // Not cleared yet, cleared with the present waiting, present taken.
    enum class KIND_STATE { STILL = 0, CLEAR = 1, GETPRESENT = 2 };

    std::vector<bk::SpritePtr> _changeImageList;  // one picture per state
    // The image the picture goes to.
    bk::Ref<bk::Image> _image;

    void awake() override;
    // Shows the picture of state `kind` (a KIND_STATE); any other value changes nothing.
    void changeImage(int kind);
    void remapRefs(const bk::RefRemap& remap) override { remap(_image); }
};

// On a row: the achievement it shows, and its list position.
class AchievementTempData : public bk::ComponentT<AchievementTempData, BaseTempData> {
  public:
    // Set by the row maker; the entry lives in the process-wide list.
    const AchievementList::AchievementData* _achieveData = nullptr;
    int _index = -1;

    // Read access.
    const AchievementList::AchievementData* AchieveData() const { return _achieveData; }
    int Index() const { return _index; }
};

// A row's claim button.
class AchievementDataButton : public bk::ComponentT<AchievementDataButton> {
  public:
    AchievementDataButton();

    // Set on the row template: the row's achievement, its state pictures and the taken mark; the
    // row maker gives the present window and its text, the bags, the full-bag notice and the list.
    bk::Ref<AchievementTempData> _tempData;
    std::vector<bk::Ref<AchieveImageChanger>> _changerList;
    bk::Ref<bk::GameObject> _reservedImage;
    bk::Ref<bk::GameObject> _presentWindow;
    bk::Ref<bk::Text> _presentText;
    BagHandler* _hdlBag = nullptr;
    bk::Ref<bk::GameObject> _fullBagWindow;  // the notice for a present that does not fit
    const AchievementList* _achievementList = nullptr;

    // Wiring access for the row maker.
    void PresentWindow(bk::GameObject* g) { _presentWindow = g; }
    void PresentText(bk::Text* t) { _presentText = t; }
    void HDLBag(BagHandler* b) { _hdlBag = b; }

    // Claims the row's present: paid, the row shows it taken and the button hides; a bag too full
    // shows the notice and changes nothing.
    void clickAchievementButton();
    void remapRefs(const bk::RefRemap& remap) override;
};

// The window's row maker.
class AchievementCreator : public bk::ComponentT<AchievementCreator> {
  public:
    // Set by the scene builder: the list, the row template and its container, the bags, the present
    // pictures, and the present window and notice each row's button is given.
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
    // The row of the achievement at `index`, showing its record's state; nothing for a position out
    // of the list.
    void createRow(int index);
};
