#pragma once
// The dungeon select screen ("DungeonSelect"): one button per dungeon, one start panel shared by
// the four dungeons with a button per start point (area 1, warp point 1 = area 4, warp point 2 =
// area 7), the notice that announces a start point the rank has newly opened, and the arrows
// that lead a new player to the first start button.
//
// A start point opens when the rank is high enough and, for a warp point, when the run has
// activated it ("Dungeon" + d + "_" + 1 or 2). The chosen area goes to DungeonCtrl::StartArea
// before the start button's fader loads "DungeonScene" + d.
//
// Paths a script taps (see dungeon_select_scene.cpp): "SelectCanvas/Dungeon1" .. "Dungeon4",
// "SelectCanvas/AreaSelecter/Panel/StartButton0" .. "StartButton2" (each with its child
// "RankShortage/Text"), "SelectCanvas/AreaSelecter/Panel/CloseButton",
// "SelectCanvas/BookButton", "SelectCanvas/BackButton", "NoticeCanvas/Notice/CloseButton".

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/world/sprite.h"

namespace dungeon_select {

// The rank label of a start point the rank has not reached: fixed, not translated.
std::string rankShortageText(int rank);

// What a start button shows, worked out from the rank, the ranks of the three start points and
// whether the two warp points have been activated.
enum class DisabledLook { None, Closed, NotActivated };
struct StartButtonState {
    bool interactable = false;
    DisabledLook disabled = DisabledLook::None;  // the picture while not interactable
    bool rankShortage = false;                   // the "RankShortage" label shown
    friend bool operator==(const StartButtonState&, const StartButtonState&) = default;
};
// The three buttons' states, start point 0 to 2.
std::array<StartButtonState, 3> startButtonStates(int rank, const std::array<int, 3>& required,
                                                  const std::array<bool, 2>& warpActivated);

// The start point to announce on this visit: the lowest start point first and, within it, the
// lowest dungeon whose rank for it is reached and whose notice has not been shown. `ranks` holds
// each dungeon's three ranks; `noticed(dungeon, point)` tells whether it was shown before.
struct NoticeChoice {
    int dungeon = 0;  // 1 to 4
    int point = 0;    // 0 to 2
    friend bool operator==(const NoticeChoice&, const NoticeChoice&) = default;
};
// The notice to show, or none when every reached start point has been announced.
template <class Noticed>
std::optional<NoticeChoice> noticeToShow(int rank, const std::vector<std::array<int, 3>>& ranks,
                                         Noticed&& noticed) {
    for (int a = 0; a < 3; ++a) {
        for (size_t n = 0; n < ranks.size(); ++n) {
            const int dungeon = static_cast<int>(n) + 1;
            if (rank >= ranks[n][static_cast<size_t>(a)] && !noticed(dungeon, a)) {
                return NoticeChoice{dungeon, a};
            }
        }
    }
    return std::nullopt;
}

// Preference keys, built as std::string.
std::string warpPointKey(int dungeon, int point);   // "Dungeon" + d + "_" + point (1 or 2)
std::string areaNoticeKey(int dungeon, int point);  // "DungeonAreaNotice" + d + "_" + 0..2

}  // namespace dungeon_select

// The start panel, one for the four dungeons.
class DungeonAreaSelecter : public bk::ComponentT<DungeonAreaSelecter> {
  public:
    DungeonAreaSelecter();

    // The dungeon the panel starts, 1 to 4.
    int _dungeonNum = 1;
    // Shows the dungeon's title picture.
    bk::Ref<bk::Image> _dungeonTitle;
    std::vector<bk::SpritePtr> _dungeonTitleImage;   // index dungeon - 1
    std::vector<bk::Ref<bk::Button>> _startButtons;  // 0 = area 1, 1 and 2 = the warp points
    // The ranks of the three start points, as ActivateStartButton stored them.
    std::vector<int> _requiredRank = std::vector<int>(3, 0);
    // The disabled pictures: a warp point not yet activated, a start point still closed.
    bk::SpritePtr _disableSprite;
    bk::SpritePtr _closeSprite;

    // Stores `ranks` and sets each button's state, label, scene and the title.
    void ActivateStartButton(const std::vector<int>& ranks);
    // Shows (true) or hides the panel and writes the buttons' rank labels.
    void ActivateSelecter(bool IsActive);
    // Sets the area the next run starts at (DungeonCtrl::StartArea).
    void ChangeStartArea(int StartArea);
    // Sets the dungeon the panel starts.
    void SetDungeonNum(int Num);

    void start() override;
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    void activateSelecterMessage(const bk::MessageArg& IsActive);
    int requiredRank(size_t j) const;
};

// Behind each dungeon's button: the ranks of its start points and the panel it opens.
class AreaRankSetting : public bk::ComponentT<AreaRankSetting> {
  public:
    AreaRankSetting();

    // The panel it opens, its dungeon 1 to 4 and the ranks of its three start points.
    bk::Ref<DungeonAreaSelecter> _mySelecter;
    int DungeonNum = 1;
    std::vector<int> RankSetting = std::vector<int>(3, 0);

    // Hands its dungeon and ranks to the panel and opens it.
    void SetRankSetting();
    void remapRefs(const bk::RefRemap& remap) override;
};

// The notice of a start point the rank has opened, shown once each.
class SelectAreaNotice : public bk::ComponentT<SelectAreaNotice> {
  public:
    SelectAreaNotice();

    // Shown only while a notice is up.
    bk::Ref<bk::GameObject> _myCanvas;
    std::vector<bk::Ref<AreaRankSetting>> _areaRanks;  // index dungeon - 1
    std::vector<bk::SpritePtr> _areaName;              // index dungeon - 1
    std::vector<bk::SpritePtr> _areaNum;               // index start point 0 to 2

    // Hides the notice.
    void ColseSelf();
    void start() override;
    void remapRefs(const bk::RefRemap& remap) override;
};

// The arrows that point a new player through the screen until the first run has started.
class DungeonSelectTutorial : public bk::ComponentT<DungeonSelectTutorial> {
  public:
    DungeonSelectTutorial();

    // Only the first is shown at start; none once the first run has started.
    std::vector<bk::Ref<bk::GameObject>> _tutorialArrows;

    // Shows (hides) arrow `num`; nothing once the first run has started or out of range.
    void ActivateArrows(int num);
    void DeActivateArrows(int num);
    void start() override;
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    void setArrow(int num, bool on);
};
