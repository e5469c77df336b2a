#include "tools/player/player.h"
#include "tools/player/player_look.h"
#include "tools/player/player_pieces.h"

// The smith and the composition room: the player keeps its worn pieces from breaking, and
// crafts the weapon and the armour whose element suits the dungeon it is about to enter.

#include <algorithm>
#include <array>

#include "engine/io/prefs.h"
#include "engine/ui/graphic.h"
#include "game/foundation/data_key.h"
#include "game/shops/shop_rules.h"

namespace player {

namespace {

constexpr int kWornPercent = 40;  // below this share of its durability a piece goes to the smith
constexpr int kCraftsPerRound = 2;
const std::string kSmith = "ShopCanvas/SmithShopWindow";
const std::string kComposition = "ShopCanvas/CompositionShopWindow";
const std::string kEnter = "EnterCanvas/EnterManager/";

}  // namespace

// ---- the smith ----

// The worn pieces (the weapon and the armour worn now, below the worn share) whose repair the
// purse can spare, each with its row in the smith's list of that kind.
void Player::planRepairs() {
    repairs_.clear();
    repairCoins_ = 0;
    const auto held = heldPieces();
    const std::array<int, 2> worn = {bk::Prefs::getInt(PrefKey::EQUIP_WEAPON_INVENTORY_NUM, 0),
                                     bk::Prefs::getInt(PrefKey::EQUIP_ARMOR_INVENTORY_NUM, 0)};
    int purse = coins();
    for (int kind = 0; kind < 2; ++kind) {
        // The smith lists the pieces of a kind below their maximum, in bag order.
        int row = 0;
        for (const Held& h : held) {
            const Piece* p = pieceAt(h.kind, h.index);
            if (h.kind != kind || p == nullptr || h.durable >= p->maxDurable) {
                continue;
            }
            if (h.bagPos == worn[static_cast<size_t>(kind)] &&
                h.durable * 100 < p->maxDurable * kWornPercent) {
                const int price = shop_rules::smithRepairPrice(p->cost, p->maxDurable, h.durable);
                if (spareable(price, purse)) {
                    repairs_.push_back({kind, row, shownName(p->tag),
                                        p->tag + " " + std::to_string(h.durable) + "/" +
                                            std::to_string(p->maxDurable)});
                    purse -= price;
                } else {
                    repairCoins_ += price;
                    repairSkipCoins_ = coins();
                    record("repair_skipped", p->tag + " " + std::to_string(price) + " coins of " +
                                                 std::to_string(purse));
                }
            }
            ++row;
        }
    }
}

bool Player::enterRoom(const std::array<int, 3>& room) {
    return tapRoom(room[0], room[1], 3);
}

// The room's popup, opened by the tap on the room: its enter button leads to the window.
bool Player::passEnterPopup(bool wanted) {
    if (live(kEnter + "EnterWindow") == nullptr) {
        return false;
    }
    if (!wanted || !tap(kEnter + "EnterWindow/EnterButton", 5)) {
        tap(kEnter + "CloseArea", 3);
    }
    return true;
}

bool Player::stepRepair() {
    if (live(kSmith) != nullptr) {
        return smithWindow();
    }
    if (passEnterPopup(taskStep_ == 2)) {
        taskStep_ = 3;
        return true;
    }
    if (taskStep_ == 0) {
        const auto room = roomOf(kSmithRoom);
        if (room) {
            planRepairs();
        }
        if (!room || repairs_.empty()) {
            repairDue_ = false;
            return false;
        }
        taskStep_ = 1;
        windowStep_ = 0;
        planAt_ = 0;
        if (closeMenuBoard()) {
            return true;
        }
    }
    if (taskStep_ == 1) {
        taskStep_ = 2;
        if (auto room = roomOf(kSmithRoom); room && enterRoom(*room)) {
            taskStep_ = roomDragged_ ? 1 : 2;  // a drag brings the room into sight first
            return true;
        }
    }
    repairDue_ = false;
    return false;
}

// In the smith's window: for each planned piece its tab, its row (checked by name), the price
// the row shows (checked against the purse again), the dialog and its notice.
bool Player::smithWindow() {
    const std::string list = kSmith + "/Frame/List/Content/Row";
    if (pressable(kSmith + "/Complete/Panel/OkButton")) {
        record("repair", planAt_ < repairs_.size() ? repairs_[planAt_].detail : "");
        tap(kSmith + "/Complete/Panel/OkButton", 3);
        ++planAt_;
        windowStep_ = 0;
        return true;
    }
    if (live(kSmith + "/Dialog/Panel") != nullptr) {
        if (windowStep_ == 3) {
            windowStep_ = 4;
            tap(kSmith + "/Dialog/Panel/ConfirmButton", 3);
            return true;
        }
        record(
            "refused",
            "the smith's dialog" +
                std::string(planAt_ < repairs_.size() ? " for " + repairs_[planAt_].detail : ""));
        tap(kSmith + "/Dialog/Panel/CancelButton", 3);
        ++planAt_;
        windowStep_ = 0;
        return true;
    }
    if (planAt_ < repairs_.size()) {
        const Pick& r = repairs_[planAt_];
        const std::string row = list + std::to_string(r.row);
        switch (windowStep_) {
            case 0:
                windowStep_ = 1;
                tap(kSmith + "/Frame/Tabs/" + (r.kind == 0 ? "TabWeapon" : "TabArmor"), 3);
                return true;
            case 1:
                windowStep_ = 2;
                if (textAt(row + "/NameText") == r.name && tap(row, 3)) {
                    return true;
                }
                break;
            case 2: {
                const int price = numberAt(row + "/PriceText", -1);
                if (price > 0 && spareable(price, coins())) {
                    windowStep_ = 3;
                    repairs_[planAt_].detail += " for " + std::to_string(price);
                    tap(kSmith + "/Frame/OkButton", 3);
                    return true;
                }
                break;
            }
            default:
                break;
        }
        // The list did not show what the saves said, or the dialog never came: the next piece.
        record("refused", "the smith's list for " + r.detail);
        ++planAt_;
        windowStep_ = 0;
        return true;
    }
    tap(kSmith + "/Frame/CloseButton", 3);
    repairDue_ = false;
    return true;
}

// ---- the composition room ----

// The weapon or armour recipe to craft now for the dungeon the player will choose: listed at
// the room's level, its output of the dungeon's matched element and scoring above every piece
// of its kind held, its materials held and its price spareable. The highest score wins.
bool Player::planCraft(int roomLevel) {
    const int dungeon = config_.trialDungeon != 0 ? config_.trialDungeon : chosenDungeon();
    const auto held = heldPieces();
    const auto materials = heldMaterials();
    // What the rank's missions ask for stays in the bag: the emblem is for the eleventh
    // storey, not for the mail.
    const auto reserve = missionReserve(rank());
    const std::array<double, 2> best = bestHeldScores(held, dungeon);
    const Recipe* pick = nullptr;
    double pickScore = 0.0;
    for (const Recipe& r : recipes()) {
        const Piece* p = pieceAt(r.kind, r.item);
        if (p == nullptr || r.rank > roomLevel || craftedKinds_[static_cast<size_t>(r.kind)] ||
            p->element != matchedElement(r.kind, dungeon)) {
            continue;
        }
        const double score = pieceScore(r.kind, p->power, p->element, dungeon);
        if (score <= best[static_cast<size_t>(r.kind)] || score <= pickScore ||
            !spareable(r.cost, coins())) {
            continue;
        }
        bool enough = true;
        for (const auto& [material, count] : r.needs) {
            enough = enough && spareOf(materials, reserve, material) >= count;
        }
        if (enough) {
            pick = &r;
            pickScore = score;
        }
    }
    if (pick == nullptr) {
        return false;
    }
    const Piece* p = pieceAt(pick->kind, pick->item);
    craft_ = {pick->kind, 0, shownName(p->tag),
              p->tag + " for dungeon " + std::to_string(dungeon) + " (" +
                  std::to_string(pick->cost) + " coins)"};
    craftCost_ = pick->cost;
    return true;
}

bool Player::stepCraft() {
    if (live(kComposition) != nullptr) {
        return compositionWindow();
    }
    if (passEnterPopup(taskStep_ == 2)) {
        taskStep_ = 3;
        return true;
    }
    if (taskStep_ == 3 && craftsThisRound_ < kCraftsPerRound && windowStep_ == 9) {
        taskStep_ = 0;  // the window closed after a craft: the other kind may be due too
    }
    if (taskStep_ == 0) {
        const auto room = roomOf(kCompositionRoom);
        if (!room || !planCraft((*room)[2])) {
            craftDue_ = false;
            return false;
        }
        taskStep_ = 1;
        windowStep_ = 0;
        drags_ = 0;
        if (closeMenuBoard()) {
            return true;
        }
    }
    if (taskStep_ == 1) {
        taskStep_ = 2;
        if (auto room = roomOf(kCompositionRoom); room && enterRoom(*room)) {
            taskStep_ = roomDragged_ ? 1 : 2;  // a drag brings the room into sight first
            return true;
        }
    }
    craftDue_ = false;
    return false;
}

// The composition room's notices: the piece made, or a bag too full for it. True when one was up.
bool Player::compositionNotice() {
    if (pressable(kComposition + "/Complete/Panel/OkButton")) {
        record("craft", craft_.detail);
        craftedKinds_[static_cast<size_t>(craft_.kind)] = true;
        ++craftsThisRound_;
        // A shop piece is worth buying after this only when it costs more than the crafted one.
        int& bought = boughtPrice_[static_cast<size_t>(craft_.kind + 1)];
        bought = std::max(bought, craftCost_);
        tap(kComposition + "/Complete/Panel/OkButton", 3);
        windowStep_ = 9;
        return true;
    }
    if (pressable(kComposition + "/FullWindow/Panel/OkButton")) {
        record("refused", "the bag is full for " + craft_.detail);
        craftedKinds_[static_cast<size_t>(craft_.kind)] = true;
        tap(kComposition + "/FullWindow/Panel/OkButton", 3);
        windowStep_ = 8;
        return true;
    }
    return false;
}

// The row of the composition list that shows the recipe chosen (null when none does).
bk::GameObject* Player::compositionRow() {
    bk::GameObject* content = live(kComposition + "/Frame/List/Content");
    for (int i = 0; content != nullptr && i < content->transform().childCount(); ++i) {
        bk::GameObject& r = content->transform().child(i)->gameObject();
        bk::Transform* name = r.transform().find("NameText");
        const bk::Text* t = name ? textOf(name->gameObject()) : nullptr;
        if (r.activeInHierarchy() && !r.destroyed() && t != nullptr && t->text() == craft_.name) {
            return &r;
        }
    }
    return nullptr;
}

// In the composition window: the kind's tab, the recipe's row (found by name, the list
// dragged up when the row lies under the window's edge), the dialog once its material panel
// has decided, and the notice.
bool Player::compositionWindow() {
    const std::string panel = kComposition + "/Dialog/Panel";
    if (compositionNotice()) {
        return true;
    }
    if (live(panel) != nullptr) {
        if (windowStep_ == 3) {
            windowStep_ = 4;
            idle(3);  // the material panel gives its verdict in the frames after it shows
            return true;
        }
        if (windowStep_ == 4 && materialsSuffice(panel, coins())) {
            windowStep_ = 5;
            tap(panel + "/ConfirmButton", 3);
            return true;
        }
        record("refused", "the composition dialog for " + craft_.detail + " (materials " +
                              materialRows(panel) + ")");
        craftedKinds_[static_cast<size_t>(craft_.kind)] = true;
        tap(panel + "/CancelButton", 3);
        windowStep_ = 8;
        return true;
    }
    switch (windowStep_) {
        case 0:
            windowStep_ = 1;
            tap(kComposition + "/Frame/Tabs/" + (craft_.kind == 0 ? "TabWeapon" : "TabArmor"), 3);
            return true;
        case 1: {
            bk::GameObject* row = compositionRow();
            if (row == nullptr) {
                break;
            }
            // A row scrolled under the window's edge would hand the tap to whatever covers it.
            if (drags_ < 8 && scrollIntoView(*row, kComposition + "/Frame/List")) {
                ++drags_;
                return true;
            }
            tapObject(*row, 3);
            windowStep_ = 2;
            return true;
        }
        case 2:
            windowStep_ = 3;
            tap(kComposition + "/Frame/OkButton", 3);
            return true;
        default:
            if (windowStep_ >= 8) {
                tap(kComposition + "/Frame/CloseButton", 3);
                return true;
            }
            break;
    }
    // The list did not hold the recipe the content promised, or its dialog never came.
    if (windowStep_ < 8) {
        record("refused", "the composition list for " + craft_.detail);
        craftedKinds_[static_cast<size_t>(craft_.kind)] = true;
    }
    windowStep_ = 8;
    tap(kComposition + "/Frame/CloseButton", 3);
    return true;
}

}  // namespace player
