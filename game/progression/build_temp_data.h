#pragma once
// The chosen catalogue entry, carried through the build windows: one shared selection
// (BuildTempData) and one keeper per catalogue row (BuildDataKeeper) that fills it on a click.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/foundation/ui_components.h"
#include "game/progression/build_catalogue.h"

// Shared by the catalogue window, the material window, the placement overlay and the confirm
// button. Floors and slots are 0-based here; the stores add 1.
class BuildTempData : public bk::ComponentT<BuildTempData, BaseTempData> {
  public:
    // The chosen entry (shared with the catalogue) and its display name.
    std::shared_ptr<BuildData> _buildData;
    std::string _buildName;
    int _rank = -1;      // rank of the rank entry that lists the entry
    int _index = -1;     // position of the entry in that rank entry's list
    int _floor = -1;     // floor under the placed room, from the lowest
    int _number = -1;    // leftmost slot of the placed room, 0..5
    int _timeSpace = 0;  // rent interval of the entry's room in seconds; 0 when no house

    // Read and write access for the build windows.
    BuildData* getBuildData() const { return _buildData.get(); }
    void setBuildData(std::shared_ptr<BuildData> v) { _buildData = std::move(v); }
    const std::string& BuildName() const { return _buildName; }
    void BuildName(std::string v) { _buildName = std::move(v); }
    int Rank() const { return _rank; }
    void Rank(int v) { _rank = v; }
    int Index() const { return _index; }
    void Index(int v) { _index = v; }
    int Floor() const { return _floor; }
    void Floor(int v) { _floor = v; }
    int Number() const { return _number; }
    void Number(int v) { _number = v; }
    int TimeSpace() const { return _timeSpace; }
    void TimeSpace(int v) { _timeSpace = v; }

    BuildTempData();
    // Back to the values above (a click target of the build windows).
    void deleteTempData();
};

// On each catalogue row. The catalogue window sets every field but `_visible`, which the row
// takes from its own object (it shows the material window and hides the catalogue).
class BuildDataKeeper : public bk::ComponentT<BuildDataKeeper> {
  public:
    // The row's entry and name, and the selection it fills.
    std::shared_ptr<BuildData> _buildData;
    std::string _buildName;
    bk::Ref<BuildTempData> _tempData;
    // The material window's two go-on controls: placing a room, confirming a storey.
    std::vector<bk::Ref<bk::GameObject>> _buttonList;
    // The key of the entry's record and its rent interval, copied into the selection.
    int _rank = 0;
    int _index = 0;
    int _timeSpace = 0;
    bk::Ref<VisibleGameObject> _visible;

    // Wiring access for the catalogue window.
    void setBuildData(std::shared_ptr<BuildData> v) { _buildData = std::move(v); }
    void BuildName(std::string v) { _buildName = std::move(v); }
    void TempData(BuildTempData* v) { _tempData = v; }
    void ButtonList(std::vector<bk::Ref<bk::GameObject>> v) { _buttonList = std::move(v); }
    void Rank(int v) { _rank = v; }
    void Index(int v) { _index = v; }
    void TimeSpace(int v) { _timeSpace = v; }

    BuildDataKeeper();
    void awake() override;
    void remapRefs(const bk::RefRemap& remap) override;

    // The row's click: the selection takes the row's entry, the go-on control for a room or a
    // storey is shown, and the row's show/hide list switches to the material window.
    void clickBuildMaterialConfirm();
    // First control shown and second hidden for a room; the reverse for a storey.
    void changeButtonActive(bool room);
};
