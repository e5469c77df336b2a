#include "tools/player/player.h"
#include "tools/player/player_look.h"
#include "tools/player/player_pieces.h"

// The weapon, armour and tool shops.

#include <array>

#include "engine/ui/graphic.h"
#include "game/text/localizer.h"

namespace player {

namespace {

// The shop rooms by room kind, in the order a round visits them.
constexpr std::array<std::pair<int, const char*>, 3> kShops = {
    std::pair<int, const char*>{1, "ShopCanvas/WeaponShopWindow"},
    {2, "ShopCanvas/ArmorShopWindow"},
    {3, "ShopCanvas/ToolShopWindow"}};

}  // namespace

// A round of the weapon, armour and tool shops: the dearest piece the purse can spare that is
// dearer than the last one bought there (the dungeon's equipment window then wears the
// strongest), and heal bottles up to five.
bool Player::stepShops() {
    for (const auto& [kind, window] : kShops) {
        if (const std::string w = window; live(w) != nullptr) {
            shopWindow(kind, w);
            return true;
        }
    }
    if (live("EnterCanvas/EnterManager/EnterWindow") != nullptr) {
        if (!tap("EnterCanvas/EnterManager/EnterWindow/EnterButton", 5)) {
            tap("EnterCanvas/EnterManager/CloseArea", 3);
            ++shopIndex_;
        }
        return true;
    }
    return enterNextShop();
}

// A step in an open shop window `w` of that room kind: its notice, its dialog, the row to buy,
// the buy control, or the way out.
void Player::shopWindow(int kind, const std::string& w) {
    if (pressable(w + "/Complete/Panel/OkButton")) {
        // The shop's own notice is what says the piece was bought.
        if (pendingPrice_ > 0) {
            if (kind == 3) {
                bottles_ += pendingBomb_ ? 0 : 1;
            } else {
                boughtPrice_[static_cast<size_t>(kind)] = pendingPrice_;
            }
            record("buy", w.substr(w.find('/') + 1) + " " + std::to_string(pendingPrice_));
            pendingPrice_ = 0;
        }
        tap(w + "/Complete/Panel/OkButton", 3);
        return;
    }
    if (live(w + "/Dialog/Panel") != nullptr) {
        if (shopStep_ == 2) {
            shopStep_ = 3;
            tap(w + "/Dialog/Panel/ConfirmButton", 3);
            return;
        }
        tap(w + "/Dialog/Panel/CancelButton", 3);
        pendingPrice_ = 0;
        shopStep_ = 4;
        return;
    }
    if (shopStep_ == 0) {
        shopStep_ = 4;
        int pickPrice = 0;
        if (bk::GameObject* pick = shopPick(kind, w, &pickPrice)) {
            // A row below the list's edge is scrolled up first: a tap there would land on
            // whatever lies under the list.
            if (shopDrags_ < 8 && scrollIntoView(*pick, w + "/Frame/List")) {
                ++shopDrags_;
                shopStep_ = 0;
                return;
            }
            shopDrags_ = 0;
            tapObject(*pick, 2);
            pendingPrice_ = pickPrice;
            shopStep_ = 1;
            return;
        }
        shopDrags_ = 0;
    }
    if (shopStep_ == 1) {
        shopStep_ = 2;
        tap(w + "/Frame/OkButton", 3);
        return;
    }
    if (shopStep_ == 3 && kind == 3 && bottles_ < 5) {
        shopStep_ = 0;  // another bottle
        return;
    }
    shopStep_ = 0;
    pendingPrice_ = 0;  // no dialog came: nothing was bought
    tap(w + "/Frame/CloseButton", 3);
    ++shopIndex_;
}

// The row of shop window `w` worth buying (null for none), with its price: the dearest the
// purse can spare above the dearest piece held, or a bottle or the smoke bomb.
bk::GameObject* Player::shopPick(int kind, const std::string& w, int* price) {
    bk::GameObject* content = live(w + "/Frame/List/Content");
    const std::string heal = Localizer::Translate("T00_HealBottle_name", "");
    // One smoke bomb rides along for a battle that cannot be won or sat out.
    const std::string bomb = Localizer::Translate("T01_EscapeBomb_name", "");
    const bool bombHeld = toolHeld(kEscapeBomb);
    const int purse = spareCoins();
    // Six tenths of the purse for a piece; all of it for a weapon while the one in the bag is
    // of an earlier shop level than the rank.
    const int share = kind == 1 && reach() < rank() && betterWeaponOnSale() ? 10 : 6;
    bk::GameObject* pick = nullptr;
    int pickPrice = 0;
    for (int i = 0; content != nullptr && i < content->transform().childCount(); ++i) {
        bk::GameObject& row = content->transform().child(i)->gameObject();
        bk::Transform* name = row.transform().find("NameText");
        bk::Transform* priceText = row.transform().find("PriceText");
        const bk::Text* n = name ? textOf(name->gameObject()) : nullptr;
        const bk::Text* p = priceText ? textOf(priceText->gameObject()) : nullptr;
        if (!row.activeInHierarchy() || n == nullptr || p == nullptr) {
            continue;
        }
        const int cost = toInt(p->text(), 1 << 30);
        // A fragile piece (its description says so) would not last a run.
        const int lasts = kind != 3 ? maxDurableOfPieceNamed(kind - 1, n->text()) : 0;
        const bool fragile = lasts > 0 && lasts < kSturdy;
        const bool wanted =
            !fragile && (kind == 3 ? ((n->text() == heal && bottles_ < 5) ||
                                      (n->text() == bomb && !bombHeld)) &&
                                         cost * 4 <= purse
                                   : cost > boughtPrice_[static_cast<size_t>(kind)] &&
                                         cost * 10 <= purse * share && cost > pickPrice);
        if (wanted) {
            pick = &row;
            pickPrice = cost;
            pendingBomb_ = kind == 3 && n->text() == bomb;
        }
    }
    *price = pickPrice;
    return pick;
}

// The start of a round, then the next shop room standing, in the order weapon, armour, tool:
// false once the round is over.
bool Player::enterNextShop() {
    if (taskStep_ == 0) {
        taskStep_ = 1;
        shopIndex_ = 0;
        bottles_ = bottlesHeld();
        // What the bag holds now sets the bar: a piece worn out in the dungeon leaves it, and
        // the old spares left behind are no reason to pass over a better piece the purse
        // can spare.
        for (int k = 0; k < 2; ++k) {
            boughtPrice_[static_cast<size_t>(k + 1)] =
                dearestHeldCost(k);  // rooms: 1 weapon, 2 armour
        }
        if (closeMenuBoard()) {
            return true;
        }
    }
    auto j = savedFile("RoomSaveData.json");
    while (j && j->contains("_roomList") && shopIndex_ < kShops.size()) {
        const int kind = kShops[shopIndex_].first;
        if (bottlesOnly_ && kind != 3) {
            ++shopIndex_;  // a visit for bottles passes the gear by
            continue;
        }
        for (const auto& r : (*j)["_roomList"]) {
            if (r.value("_kind", -1) == kind) {
                shopStep_ = 0;
                if (tapRoom(r.value("_floor", 1), r.value("_number", 1), 3)) {
                    return true;
                }
            }
        }
        ++shopIndex_;
    }
    shopsDue_ = false;
    bottlesOnly_ = false;
    shopCoins_ = coins();
    return false;
}

}  // namespace player
