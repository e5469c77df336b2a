/*
 * Builds the shop test room and the component that runs its menu. buildShopTestScene makes the
 * stored data, status display and inventory first, then the menu, then one shop window with an
 * opening button per kind. The buttons send named messages to ShopTestMenu, which keeps the chosen
 * level and hands it to shop_windows::open. Windows are found by number, so a kind's place in the
 * builder's table and its numeric value have to agree.
 */
#include "game/scenes/shop_test_scene.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/art/paint.h"
#include "game/art/sprites.h"
#include "game/foundation/init_data.h"
#include "game/foundation/player_stats.h"
#include "game/foundation/ui_components.h"
#include "game/inventory/bag_data_load.h"
#include "game/inventory/bag_handler.h"
#include "game/inventory/inventory_assets.h"
#include "game/inventory/item_stats.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/ui_build.h"
#include "game/shops/shop_windows.h"
#include "game/text/scene_labels.h"

namespace scenes {

namespace {

using build::kCentre;
using shop_windows::Kind;

// The menu's state: the level the next window opens at, and the windows.
class ShopTestMenu : public bk::ComponentT<ShopTestMenu> {
  public:
    // The names here are the strings that the builder passes to bindMessage; a button reaches its
    // method only while both spellings match.
    ShopTestMenu() {
        onMessage("LevelUp", &ShopTestMenu::levelUp);
        onMessage("LevelDown", &ShopTestMenu::levelDown);
        onMessage("Open", &ShopTestMenu::openWindow);
        onMessage("Wear", &ShopTestMenu::wear);
    }
    // Starts at 1, the same number the builder writes into LevelText, since setLevel refreshes the
    // text only on a change.
    int level = 1;
    bk::Ref<bk::Text> levelText;
    // Sized for every kind in the builder's table. An entry stays empty when its window was not
    // built, as for Kind::Free without debug.
    std::vector<bk::Ref<bk::GameObject>> windows;  // by Kind
    bk::Ref<BagHandler> bags;

    void levelUp() { setLevel(level + 1); }
    void levelDown() { setLevel(level - 1); }
    // Holds the level within 0 to 9: LevelUp at 9 asks for 10 and gets 9, LevelDown at 0 asks for
    // -1 and gets 0. A window that is already open keeps the level it was opened with, because
    // only openWindow passes it on.
    void setLevel(int l) {
        level = l < 0 ? 0 : (l > 9 ? 9 : l);
        if (bk::Text* t = levelText.get()) {
            t->setText(std::to_string(level));
        }
    }
    // Closes every window before opening the wanted one, so two never stand open together. A
    // number outside the list, or one whose window was not built, just leaves them all closed.
    void openWindow(int kind) {
        for (auto& w : windows) {
            if (bk::GameObject* g = w.get()) {
                g->setActive(false);
            }
        }
        if (kind >= 0 && kind < static_cast<int>(windows.size())) {
            if (bk::GameObject* g = windows[static_cast<size_t>(kind)].get()) {
                shop_windows::open(*g, level);
            }
        }
    }
    // Wears every weapon and armour piece down to half its durability, so that the smith has
    // work.
    void wear() {
        BagHandler* b = bags.get();
        if (b == nullptr) {
            return;
        }
        // k serves both as the index into _bagList and as the ITEM_KIND sent with the update, so
        // the first two bags must be the weapon and armour bags, in the order of those kinds.
        for (int k = 0; k < 2; ++k) {
            auto* bag = dynamic_cast<EquipmentBagList*>(b->_bagList[static_cast<size_t>(k)]);
            if (bag == nullptr) {
                continue;
            }
            for (size_t p = 0; p < bag->getBag().size(); ++p) {
                const int d = bag->getBag()[p].Durable();
                // Integer division of the current durability, not of the full one, so repeated
                // presses go on halving: 25 gives 12, then 6, 3, 1 and 0.
                b->updateDurableItem(static_cast<int>(p), static_cast<ConstData::ITEM_KIND>(k), d,
                                     d / 2);
            }
        }
    }
    // Lists each reference the menu holds; a new Ref field needs its own line here, while a plain
    // value such as level does not.
    void remapRefs(const bk::RefRemap& remap) override {
        remap(levelText);
        remap(windows);
        remap(bags);
    }
};

bk::Button* menuButton(bk::GameObject& menu, const std::string& name, const std::string& label,
                       bk::Vec2 pos, bk::Vec2 size) {
    auto* img = build::image(menu, name, "ui_button", kCentre, pos, size);
    img->raycastTarget = true;
    auto* b = img->gameObject().addComponent<bk::Button>();
    build::text(img->gameObject(), "Label", label, 26, bk::Color::white(),
                bk::TextAnchor::MiddleCenter, kCentre, {0.0f, 3.0f}, size);
    return b;
}

}  // namespace

void buildShopTestScene(bk::Scene& /*scene*/, bool debug) {
    // Opened straight from the command line, the splash never ran: bring the stored data to the
    // current version first, so a fresh data folder starts as a new game.
    bk::GameObject::create("InitData")->addComponent<InitData>();
    build::hubBase();

    buildStatusDisplay();
    // Built before the menu and the windows because both are given this handler: the menu for
    // Wear, the windows through their sources.
    BagHandler* bags = buildInventory();
    InventoryAssets& assets = InventoryAssets::Instance();

    // The menu.
    auto* menuCanvas = build::canvas("MenuCanvas", 0);
    auto* menu = build::rect(*menuCanvas, "ShopMenu", kCentre, {0.0f, -80.0f}, {600.0f, 800.0f});
    auto* state = menu->addComponent<ShopTestMenu>();
    state->bags = bags;
    auto* panel = menu->addComponent<bk::Image>();
    panel->setSprite("ui_panel");
    panel->raycastTarget = false;
    build::text(*menu, "LevelLabel", "LEVEL", 30, art::palette::woodDark,
                bk::TextAnchor::MiddleCenter, kCentre, {0.0f, 330.0f}, {200.0f, 44.0f});
    state->levelText =
        build::text(*menu, "LevelText", "1", 44, art::palette::ink, bk::TextAnchor::MiddleCenter,
                    kCentre, {0.0f, 270.0f}, {120.0f, 60.0f});
    menuButton(*menu, "LevelDown", "-", {-150.0f, 270.0f}, {120.0f, 80.0f})
        ->onClick.bindMessage(state, "LevelDown");
    menuButton(*menu, "LevelUp", "+", {150.0f, 270.0f}, {120.0f, 80.0f})
        ->onClick.bindMessage(state, "LevelUp");

    // The order matters: a window is stored under its index here but opened by the numeric value
    // of its Kind. The labels below follow the same order, so a new kind goes into both lists at
    // the same place.
    const std::array<std::pair<Kind, const char*>, 8> kinds = {{{Kind::Weapon, "Weapon"},
                                                                {Kind::Armor, "Armor"},
                                                                {Kind::Tool, "Tool"},
                                                                {Kind::Composition, "Composition"},
                                                                {Kind::Pawn, "Pawn"},
                                                                {Kind::Smith, "Smith"},
                                                                {Kind::Bag, "Bag"},
                                                                {Kind::Free, "Free"}}};
    const char* labels[8] = {"武器店", "防具店", "道具店", "合成屋",
                             "当铺",   "铁匠铺", "背包",   "免费商店"};

    // Order 5 against the menu's 0 puts an opened window in front of the menu buttons.
    auto* shopCanvas = build::canvas("ShopCanvas", 5);
    shop_windows::Sources sources;
    sources.items = &assets._itemList;
    sources.recipes = &assets._compositionList;
    sources.bags = assets.bags();
    sources.bagHandler = bags;
    // Full size even without the free shop, so that skipping a kind doesn't shift the others.
    state->windows.resize(kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) {
        const Kind kind = kinds[i].first;
        if (kind == Kind::Free && !debug) {
            continue;  // a debugging tool only
        }
        state->windows[i] = shop_windows::build(kind, *shopCanvas, sources);
        // Two columns, filled row by row. The integer division i / 2 gives the row: the smith at i
        // = 5 is odd and in row 2, so it stands at x = 140, y = 150 - 220 = -70.
        const float x = i % 2 == 0 ? -140.0f : 140.0f;
        const float y = 150.0f - 110.0f * static_cast<float>(i / 2);
        menuButton(*menu, std::string("Open") + kinds[i].second, sceneLabel(labels[i]), {x, y},
                   {250.0f, 86.0f})
            ->onClick.bindMessage(state, "Open", static_cast<int>(kind));
    }

    auto* coins = menuButton(*menu, "AddCoins", "+1000", {-140.0f, -320.0f}, {250.0f, 80.0f});
    auto* money = coins->gameObject().addComponent<MoneyChangeButton>();
    // A clear text in a box of one unit, there only to hand the amount to MoneyChangeButton. The
    // visible "+1000" is a separate string, so a different amount has to be changed in both.
    auto* amount = build::text(coins->gameObject(), "Amount", "1000", 1, bk::Color::clear(),
                               bk::TextAnchor::MiddleCenter, kCentre, {0.0f, 0.0f}, {1.0f, 1.0f});
    money->_paymentText = amount;
    coins->onClick.bindMessage(money, "clickUpButton");
    menuButton(*menu, "Wear", sceneLabel("磨损装备"), {140.0f, -320.0f}, {250.0f, 80.0f})
        ->onClick.bindMessage(state, "Wear");
}

void registerShopTestScene(const SceneOptions& options) {
    const bool debug = options.debug;
    // Captures debug by value: the builder runs later, when the caller's options may be gone.
    bk::SceneManager::registerScene("ShopTestScene", 90,
                                    [debug](bk::Scene& s) { buildShopTestScene(s, debug); });
}

}  // namespace scenes
