// The monster book: a tab per dungeon, the page of the chosen dungeon with a cell per monster
// (in the order the dungeon's areas first bring them), the info window a met monster's cell
// opens, and the way back to the dungeon select screen.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/art/dungeon_sprites.h"
#include "game/art/monster_sprites.h"
#include "game/art/paint.h"
#include "game/art/sounds.h"
#include "game/art/sprites.h"
#include "game/dungeon/battle/monster_stats.h"
#include "game/dungeon/dungeon_content.h"
#include "game/dungeon/monster_book.h"
#include "game/foundation/fade_manager.h"
#include "game/foundation/init_data.h"
#include "game/foundation/ui_components.h"
#include "game/scenes/dungeon_select_scene.h"
#include "game/scenes/sound_pause.h"
#include "game/scenes/ui_build.h"
#include "game/text/scene_labels.h"

namespace scenes {

namespace {

using bk::GameObject;
using bk::Vec2;
namespace pal = art::palette;

using build::kCentre;
// Anchors are fractions of the parent with y pointing up, so offsets from kTop are negative and
// those from kBottom positive.
constexpr Vec2 kTop = {0.5f, 1.0f};
constexpr Vec2 kBottom = {0.5f, 0.0f};
constexpr int kColumns = 3;
constexpr Vec2 kCell = {180.0f, 140.0f};
// The step is the cell plus its gap, 16 across and 10 down. Three columns take 2 * 196 + 180 =
// 572, which fits the grid's width of 600.
constexpr Vec2 kCellStep = {196.0f, 150.0f};

// The book's templates, kept for the process (a fresh world forgets them).
std::map<std::string, bk::Ref<GameObject>>& templateCache() {
    static std::map<std::string, bk::Ref<GameObject>> cache;
    return cache;
}

// Runs `make` only when the key has no living object: on first use, or when the kept reference has
// become empty. An existing entry is then filled again under the same key.
template <class F>
GameObject* cached(const std::string& key, F&& make) {
    // This reference is held while make() runs, and make() may come back here with another key: a
    // page asks for the info window, which asks for the drop row. That works because inserting
    // into a std::map leaves references to other entries valid; a container that moves its entries
    // would break it.
    bk::Ref<GameObject>& slot = templateCache()[key];
    if (!slot) {
        slot = make();
    }
    return slot.get();
}

// Adds the sound as one more binding on onClick, beside the button's own action, so it replaces
// nothing.
void clickSound(bk::Button& button) {
    auto* se = button.gameObject().addComponent<MonsterBookClickSE>();
    se->clickSE = art::sound("click");
    button.onClick.bindMessage(se, "PlayClickSE");
}

// The monsters of a dungeon, each once, in the order its areas first bring them.
std::vector<GameObject*> monstersOf(int number) {
    std::vector<GameObject*> out;
    const DungeonData* data = DungeonAssets::Instance().dungeon(number);
    // An unknown dungeon gives an empty list, and its page then has a panel without cells.
    if (data == nullptr) {
        return out;
    }
    for (const auto& area : data->_monsterSetting._encounterList) {
        for (const auto& ref : area) {
            GameObject* m = ref.get();
            // Sameness is judged by pointer, and the first meeting fixes the place: areas {A, B}
            // and {B, C} give A, B, C. Empty references are skipped.
            if (m != nullptr && std::find(out.begin(), out.end(), m) == out.end()) {
                out.push_back(m);
            }
        }
    }
    return out;
}

// "Monster_DropItemNode": one drop row.
GameObject* dropRowTemplate() {
    // The text box is centred 260 from the left edge and is 400 wide, so it covers 60 to 460 of
    // the 480-wide row. It starts as the unknown-drop text until a real name is set.
    return cached("Monster_DropItemNode", [] {
        GameObject* row = GameObject::createTemplate("Monster_DropItemNode");
        bk::rectOf(*row).setSizeDelta({480.0f, 54.0f});
        auto* plate = row->addComponent<bk::Image>();
        plate->setSprite("book_drop_row");
        plate->raycastTarget = false;
        build::text(*row, "Text", monster_book::kUnknownDrop, 28, pal::ink,
                    bk::TextAnchor::MiddleLeft, {0.0f, 0.5f}, {260.0f, 0.0f}, {400.0f, 50.0f});
        return row;
    });
}

// "Canvas_Monster_Info": the info window over the page.
GameObject* infoTemplate() {
    return cached("Canvas_Monster_Info", [] {
        GameObject* canvas = GameObject::createTemplate("Canvas_Monster_Info");
        bk::rectOf(*canvas);
        // Order 10 puts the window above the pages (1) and the book's own canvas (0).
        canvas->addComponent<bk::Canvas>()->sortingOrder = 10;
        build::shade(*canvas, "Shade", 0.55f);
        GameObject* window =
            &build::image(*canvas, "Window", "ui_panel", kCentre, {0.0f, 0.0f}, {580.0f, 780.0f})
                 ->gameObject();
        // One window serves every monster: the fields stay empty here and the setter keeps
        // pointers to them, so each field it writes must be assigned below.
        auto* setter = window->addComponent<MonsterBook_InfoSetter>();
        setter->_monsterName =
            build::text(*window, "Name", "", 40, pal::ink, bk::TextAnchor::MiddleCenter, kTop,
                        {0.0f, -70.0f}, {520.0f, 56.0f});
        setter->_monsterImage =
            build::image(*window, "Image", "book_cell", kTop, {0.0f, -240.0f}, {200.0f, 200.0f});
        setter->_weakElement =
            build::text(*window, "Weak", "", 30, pal::woodDark, bk::TextAnchor::MiddleCenter, kTop,
                        {0.0f, -400.0f}, {520.0f, 44.0f});
        setter->_encountArea =
            build::text(*window, "Area", "", 30, pal::woodDark, bk::TextAnchor::MiddleCenter, kTop,
                        {0.0f, -450.0f}, {520.0f, 44.0f});
        build::text(*window, "DropHeading", sceneLabel("掉落物品"), 30, pal::ink,
                    bk::TextAnchor::MiddleCenter, kTop, {0.0f, -515.0f}, {520.0f, 44.0f});
        // The area reaches from -550 to -770, just inside the 780-high window. With rows of 54 and
        // gaps of 8, three drops need 178 of its 220; a fourth would need 240.
        GameObject* drops = build::rect(*window, "Drops", kTop, {0.0f, -660.0f}, {500.0f, 220.0f});
        GameObject* content = build::stretched(*drops, "Content");
        auto* layout = content->addComponent<bk::VerticalLayoutGroup>();
        layout->spacing = 8.0f;
        setter->_dropItemContent = &bk::rectOf(*content);
        setter->_dropItemNode = dropRowTemplate();
        bk::Button* close = build::button(*window, "CloseButton", "ui_button_close", {1.0f, 1.0f},
                                          {-44.0f, -44.0f}, {80.0f, 80.0f});
        close->onClick.bindMessage(close->gameObject().addComponent<DestroyRoot>(),
                                   "DestroyRootObject");
        clickSound(*close);
        return canvas;
    });
}

// "Canvas_Monsters_Dungeon<n>": the page of dungeon n, a cell per monster.
GameObject* pageTemplate(int number) {
    // The name is also the cache key, so it must differ for each dungeon or two of them would
    // share a page.
    const std::string name = "Canvas_Monsters_Dungeon" + std::to_string(number);
    // Capturing by reference is fine because cached() runs the lambda before it returns and does
    // not keep it.
    return cached(name, [&] {
        GameObject* canvas = GameObject::createTemplate(name);
        bk::rectOf(*canvas);
        canvas->addComponent<bk::Canvas>()->sortingOrder = 1;
        // Placed from the screen's centre: a copied canvas is sized to the screen only once it
        // is laid out.
        build::image(*canvas, "Page", "ui_panel", kCentre, {0.0f, -50.0f}, {620.0f, 790.0f});
        GameObject* grid = build::rect(*canvas, "Grid", kCentre, {0.0f, -50.0f}, {600.0f, 780.0f});
        const std::vector<GameObject*> monsters = monstersOf(number);
        for (size_t i = 0; i < monsters.size(); ++i) {
            const GameObject& m = *monsters[i];
            const auto col = static_cast<float>(static_cast<int>(i) % kColumns);
            const auto row = static_cast<float>(static_cast<int>(i) / kColumns);
            // Subtracting 1 from the column centres the three columns on the grid. Monster 4 has
            // column 1 and row 1, so it lands at x 0, y -230. The fifth row ends at -750, inside
            // the grid's 780, so 15 cells fit and a sixth row would run over the edge.
            bk::Button* cell =
                build::button(*grid, m.name(), "book_cell", kTop,
                              {(col - 1.0f) * kCellStep.x, -80.0f - row * kCellStep.y}, kCell);
            auto* entry = cell->gameObject().addComponent<MonsterBook_MonsterButton>();
            // The monster is read through a const reference here, but the field wants a plain
            // pointer. The object was not const in the list, so the cast is legal.
            entry->_monster = const_cast<GameObject*>(&m);
            entry->_infoTemplate = infoTemplate();
            cell->onClick.bindMessage(entry, "OpenMonsterInfo");
            clickSound(*cell);
            // A monster without stats still gets a cell, with element 0 for its picture and its
            // object name as the label.
            const MonsterStats* stats = m.getComponent<MonsterStats>();
            const int element =
                stats != nullptr ? static_cast<int>(stats->_elementType_Defence) : 0;
            auto* image =
                build::image(cell->gameObject(), "Image", art::monsterSprite(m.name(), element),
                             kCentre, {0.0f, 14.0f}, {96.0f, 96.0f});
            // A child of the picture and not of the cell, so the name is shown and hidden together
            // with it.
            build::text(image->gameObject(), "Name", stats != nullptr ? stats->Name() : m.name(),
                        20, pal::ink, bk::TextAnchor::MiddleCenter, kCentre, {0.0f, -64.0f},
                        {170.0f, 30.0f});
            // The question mark hangs on the cell itself, apart from the picture, so either can be
            // shown without the other. Both are built here; which one a player sees is not decided
            // in this loop.
            build::text(cell->gameObject(), "Hatena", "？", 64, pal::goldDark,
                        bk::TextAnchor::MiddleCenter, kCentre, {0.0f, 0.0f}, kCell);
        }
        return canvas;
    });
}

}  // namespace

// The sprites are registered before anything is built, because the pages, tabs and buttons ask for
// their pictures by name.
void buildMonsterBookScene(bk::Scene& /*scene*/) {
    GameObject::create("InitData")->addComponent<InitData>();
    art::registerUiSprites();
    art::registerCreditSprites();
    art::registerDungeonSelectSprites();
    build::mainCamera(pal::night);
    build::eventSystem();
    GameObject::create("FadeManager")->addComponent<FadeManager>();

    GameObject* ctrlObject = GameObject::create("MonsterBookCtrl");
    ctrlObject->addComponent<bk::AudioSource>();
    addSoundPause(*ctrlObject, {ctrlObject});
    auto* ctrl = ctrlObject->addComponent<MonsterBookCtrl>();
    // All four pages are made up front, with dungeon n at index n - 1. The tabs below pass n
    // itself, counted from 1, so both loops must cover the same dungeons in the same order.
    for (int n = 1; n <= 4; ++n) {
        ctrl->_bookTemplates.emplace_back(pageTemplate(n));
    }

    GameObject* canvas = build::canvas("BookCanvas", 0);
    auto* back = build::stretched(*canvas, "Backdrop")->addComponent<bk::Image>();
    back->setSprite("bg_credit");
    back->raycastTarget = false;
    build::text(*canvas, "Title", sceneLabel("怪物图鉴"), 44, pal::gold,
                bk::TextAnchor::MiddleCenter, kTop, {0.0f, -70.0f}, {560.0f, 64.0f});
    // Lies in the middle of the canvas with order 0, so an opened page, with order 1, covers it.
    build::text(*canvas, "Hint", sceneLabel("选择地下城"), 32, pal::cream,
                bk::TextAnchor::MiddleCenter, kCentre, {0.0f, 0.0f}, {560.0f, 60.0f});
    GameObject* tabs = build::rect(*canvas, "Tabs", kTop, {0.0f, -170.0f}, {620.0f, 80.0f});
    for (int n = 1; n <= 4; ++n) {
        // The centres fall at -234, -78, 78 and 234, symmetric about the middle, with 6 units
        // between tabs that are 150 wide. A fifth tab would need a new start and step.
        bk::Button* tab = build::button(
            *tabs, "Book" + std::to_string(n), "dungeon_title_" + std::to_string(n), kCentre,
            {-234.0f + 156.0f * static_cast<float>(n - 1), 0.0f}, {150.0f, 56.0f});
        tab->onClick.bindMessage(ctrl, "OpenMonsterBook", n);
        clickSound(*tab);
    }
    bk::Button* home = build::button(*canvas, "BackButton", "ui_button", kBottom, {0.0f, 64.0f},
                                     {240.0f, 84.0f}, sceneLabel("返回"));
    auto* fader = home->gameObject().addComponent<SceneFader>();
    fader->FadeTo = "DungeonSelect";
    fader->ExitTime = 0.5f;
    fader->EnterTime = 0.5f;
    home->onClick.bindMessage(fader, "FadeScene");
    clickSound(*home);
}

}  // namespace scenes
