#pragma once
// The build list and the material window: the catalogue rows the player may build now, and the
// chosen entry's material and coin costs against the bags and the purse.
//
// The list is rebuilt at every showing from the player's rank: every entry of the rank entries
// up to that rank that is not built yet, in catalogue order, one row every 120 units down. A row
// click fills the shared selection and switches to the material window, where the go-on control
// of a room (placing it) or of a storey (confirming it) is shown.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/graphic.h"
#include "game/foundation/ui_components.h"
#include "game/progression/build_catalogue.h"
#include "game/progression/build_temp_data.h"
#include "game/progression/tutorial.h"
#include "game/shops/material_panel.h"

// The way into the build list, for the mansion menu's build button: the message
// "openBuildList" to its object shows the list (which builds its rows as it opens).
class BuildListOpener : public bk::ComponentT<BuildListOpener> {
  public:
    BuildListOpener();
    bk::Ref<bk::GameObject> _buildList;  // the catalogue window

    // Bound to the message "openBuildList": shows the catalogue window.
    void openBuildList();
    void remapRefs(const bk::RefRemap& remap) override { remap(_buildList); }
};

// The catalogue window's builder.
class BuildDataCreator : public bk::ComponentT<BuildDataCreator> {
  public:
    const BuildDataListScript* _buildList = nullptr;  // the process-wide catalogue
    // One row: a BuildDataKeeper, a VisibleGameObject, a button and a child "BuildText".
    bk::Ref<bk::GameObject> _buildPrefab;
    // The rows' container.
    bk::Ref<bk::GameObject> _buildParent;
    bk::Ref<BaseTempData> _tempData;  // a BuildTempData
    // The material window's go-on controls, handed to every row: placing a room, confirming a
    // storey.
    std::vector<bk::Ref<bk::GameObject>> _buildButtonList;
    // [0] the catalogue window, [1] the material window.
    std::vector<bk::Ref<bk::GameObject>> _buildSetList;
    bk::Ref<GameTutorialBuildActor> _tutorialBuild;  // the tutorial's build step
    // The rank the rows were made for.
    int _rank = 0;

    // Rows for the rank in the preferences, replacing the rows of the last showing.
    void onEnable() override;
    // The rows of the entries offered now, replacing the old ones; nothing without the catalogue or
    // the row template (logged).
    void createBuildList();
    // The rent interval of the entry's house template; 0 for any other room or a storey.
    static int timeSpaceOf(const BuildData& entry);
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    // Up to the tutorial's build step, a row is the step's house button and its click also
    // moves the step on.
    void setTutorialData(bk::GameObject& row);
    void setWindowData(bk::GameObject& row, const BuildOffer& offer, int timeSpace);
};

// The material window's title: the chosen entry's name, each time it is shown.
class BuildTitleText : public bk::ComponentT<BuildTitleText> {
  public:
    // Set by the scene builder: the shared selection and the title's text.
    bk::Ref<BuildTempData> _tempData;
    bk::Ref<bk::Text> _titleText;

    void awake() override;
    void onEnable() override;
    void remapRefs(const bk::RefRemap& remap) override;
};

// The material panel of the build: the entry's price and materials against the purse and bags.
class BuildMaterialDataCreator
    : public bk::ComponentT<BuildMaterialDataCreator, BaseMaterialDataCreator> {
  public:
    bk::Routine createMaterialDatas() override;
    bool checkNow() override;
    // One row per material, 40 units apart; true only when every one is in the bags in number
    // (no materials: true).
    bool createMaterialDataPrefab(int size, const std::vector<BuildData::BuildMaterialData>& list);

  private:
    BuildTempData* selection() const;
};

// Whether every material of the list is in the bags in the required number (none: true).
bool buildMaterialsEnough(BagHandler* bags, const std::vector<BuildData::BuildMaterialData>& list);
