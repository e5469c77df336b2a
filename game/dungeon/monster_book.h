#pragma once
// The monster book ("MonsterBook_SelectDungeon"): one page per dungeon with a cell for each of
// its monsters. A cell opens once the run has met the monster (the preference named exactly like
// the monster's template is 1); its info window shows the name, the picture, the weakness, the
// areas it lives in and its drops, each named only once the battle has recorded it
// (name + "_Drop" + i) and "？？？" until then.
//
// Paths a script taps (see monster_book_scene.cpp): "BookCanvas/Tabs/Book1" .. "Book4",
// "BookCanvas/BackButton", the cells "Canvas_Monsters_Dungeon<n>/Grid/<monster name>"; the info
// window "Canvas_Monster_Info/Window" with "Name", "Weak", "Area", "Drops/Content/Drop<i>/Text"
// and "CloseButton".

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace monster_book {

// What a drop row says before the drop has been found.
inline constexpr const char* kUnknownDrop = "？？？";

// The weakness line for a defence element (0 normal .. 3 wood), translated with its fallback;
// nothing for any other value (the line then stays as it was).
std::optional<std::string> weakElementText(int element);
// The heading followed by the areas, " , " between them: "出现区域 3 , 4".
std::string encountAreaText(const std::string& heading, const std::vector<int>& areas);
// A drop row: the item's name once found, else "？？？".
std::string dropRowText(bool found, const std::string& itemName);

}  // namespace monster_book

// The book screen: holds the page on show.
class MonsterBookCtrl : public bk::ComponentT<MonsterBookCtrl> {
  public:
    MonsterBookCtrl();

    // The page now shown, null when none is.
    bk::Ref<bk::GameObject> _currentBook;
    bk::Ref<bk::GameObject> _currentMonster;  // kept as the screen has it; nothing reads it
    // The page templates "Canvas_Monsters_Dungeon1" .. 4, index book - 1.
    std::vector<bk::Ref<bk::GameObject>> _bookTemplates;

    // Shows the page of dungeon BookNum; 0 closes the page.
    void OpenMonsterBook(int BookNum);
    void remapRefs(const bk::RefRemap& remap) override;
};

// One cell of a page: its monster's template and the info window it opens.
class MonsterBook_MonsterButton : public bk::ComponentT<MonsterBook_MonsterButton> {
  public:
    MonsterBook_MonsterButton();

    // The monster template; the cell shows it only once the monster has been met.
    bk::Ref<bk::GameObject> _monster;
    bk::Ref<bk::GameObject> _infoTemplate;  // "Canvas_Monster_Info"

    // Opens a fresh info window filled for the monster.
    void OpenMonsterInfo();
    void start() override;
};

// The info window's filler.
class MonsterBook_InfoSetter : public bk::ComponentT<MonsterBook_InfoSetter> {
  public:
    // Where the name, the picture, the weak element, the areas and the drop rows go.
    bk::Ref<bk::Text> _monsterName;
    bk::Ref<bk::Image> _monsterImage;
    bk::Ref<bk::Text> _weakElement;
    bk::Ref<bk::Text> _encountArea;
    bk::Ref<bk::RectTransform> _dropItemContent;
    bk::Ref<bk::GameObject> _dropItemNode;  // "Monster_DropItemNode"

    // Fills the window from the monster's stats and records that its entry was opened.
    void SetInfo(const bk::GameObject& SelectedMonster);
    void remapRefs(const bk::RefRemap& remap) override;
};

// Click sounds of the book's buttons, played on the book controller's audio source.
class MonsterBookClickSE : public bk::ComponentT<MonsterBookClickSE> {
  public:
    MonsterBookClickSE();

    // Found at start; its audio source plays `clickSE`.
    bk::Ref<MonsterBookCtrl> myMonsterBookCtrl;
    bk::AudioClipPtr clickSE;

    // Plays the click; nothing without a controller, a source or a clip.
    void PlayClickSE();
    void start() override;
};
