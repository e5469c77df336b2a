// The smith and the composition room: the player keeps its worn pieces from breaking, and
// crafts the weapon and the armour whose element suits the dungeon it is about to enter.
//
// How a piece suits a dungeon is read from the battle's own element rule over the dungeon's
// monsters, weighted as the areas draw them: a weapon by the mean rate of its element on the
// monsters' defence, an armour by how much less (or more) the monsters' attacks hurt it. The
// same weighing chooses what to craft and what to wear in the dungeon's equipment window, so a
// crafted piece is worn exactly when it is the better one.

#include <algorithm>
#include <array>
#include <vector>

#include "app/script_driver.h"
#include "engine/io/prefs.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_frame.h"
#include "game/dungeon/battle/battle_rules.h"
#include "game/dungeon/player_inventory.h"
#include "game/foundation/data_key.h"
#include "game/inventory/inventory_assets.h"
#include "game/shops/shop_rules.h"
#include "game/text/localizer.h"
#include "tools/player/player.h"
#include "tools/player/player_look.h"

namespace player {

namespace {

constexpr int kCompositionRoom = 4;  // room kind numbers
constexpr int kSmithRoom = 6;
constexpr int kWornPercent = 40;  // below this share of its durability a piece goes to the smith
constexpr int kCraftsPerRound = 2;
const std::string kSmith = "ShopCanvas/SmithShopWindow";
const std::string kComposition = "ShopCanvas/CompositionShopWindow";
const std::string kEnter = "EnterCanvas/EnterManager/";

int elementNumber(const std::string& name) {
    if (name == "FIRE") {
        return 1;
    }
    if (name == "WATER") {
        return 2;
    }
    if (name == "WOOD") {
        return 3;
    }
    return 0;
}

float rate(int attack, int defence) {
    return battle_rules::CalElementRate(static_cast<battle_rules::ElementType>(attack),
                                        static_cast<battle_rules::ElementType>(defence));
}

// A weapon or armour template of the master lists, as the player weighs it.
struct Piece {
    std::string tag;
    int cost = 0;
    int maxDurable = 0;
    int element = 0;
    int power = 0;  // attack for a weapon, defence for an armour
};

// By kind (0 weapon, 1 armour), in master-list order: the positions the saves use.
const std::array<std::vector<Piece>, 2>& pieces() {
    static const std::array<std::vector<Piece>, 2> all = [] {
        std::array<std::vector<Piece>, 2> out;
        auto j = readJsonFile(std::filesystem::path(contentDir()) / "items.json");
        if (!j) {
            return out;
        }
        const char* lists[] = {"_weaponList", "_armorList"};
        for (size_t k = 0; k < 2; ++k) {
            for (const auto& x : (*j)[lists[k]]) {
                out[k].push_back({x.value("_languageNameTag", ""), x.value("_cost", 0),
                                  x.value("_maxDurable", 0),
                                  elementNumber(x.value("_elementType", "NORMAL")),
                                  x.value(k == 0 ? "_power" : "_defence", 0)});
            }
        }
        return out;
    }();
    return all;
}

const Piece* pieceAt(int kind, int index) {
    if (kind < 0 || kind > 1 || index < 0) {
        return nullptr;
    }
    const auto& list = pieces()[static_cast<size_t>(kind)];
    return static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

int pieceIndex(int kind, const std::string& tag) {
    const auto& list = pieces()[static_cast<size_t>(kind)];
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].tag == tag) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string shownName(const std::string& tag) {
    return Localizer::Translate(tag + "_name", tag);
}

// A weapon or armour recipe of the composition room.
struct Recipe {
    int kind = 0;
    int item = 0;  // position in the kind's master list
    int rank = 1;  // the room level that lists it
    int cost = 0;
    std::vector<std::pair<int, int>> needs;  // material position, count
};

const std::vector<Recipe>& recipes() {
    static const std::vector<Recipe> all = [] {
        std::vector<Recipe> out;
        auto j = readJsonFile(std::filesystem::path(contentDir()) / "recipes.json");
        if (!j) {
            return out;
        }
        const char* lists[] = {"_weaponList", "_armorList"};
        for (int k = 0; k < 2; ++k) {
            for (const auto& x : (*j)[lists[k]]) {
                Recipe r;
                r.kind = k;
                r.item = pieceIndex(k, x.value("_compositionObject", ""));
                r.rank = x.value("_compositionRank", 1);
                r.cost = x.value("_compositionCost", 0);
                bool known = r.item >= 0;
                for (const auto& m : x["_needMaterialList"]) {
                    auto it = catalogue().material.find(m.value("_material", ""));
                    known = known && it != catalogue().material.end();
                    if (it != catalogue().material.end()) {
                        r.needs.emplace_back(it->second, m.value("_num", 1));
                    }
                }
                if (known) {
                    out.push_back(std::move(r));
                }
            }
        }
        return out;
    }();
    return all;
}

// A dungeon's monsters by element, weighted as its areas draw them: their defence, and the
// element of the attacks they make (each action by its share of the monster's choices).
struct Mix {
    std::array<double, 4> defence{};
    std::array<double, 4> attack{};
};

const std::array<Mix, 4>& mixes() {
    static const std::array<Mix, 4> all = [] {
        std::array<Mix, 4> out{};
        const std::filesystem::path dir = contentDir();
        std::map<std::string, bk::Json> monsters;
        if (auto j = readJsonFile(dir / "monsters.json")) {
            for (const auto& m : (*j)["_monsterList"]) {
                monsters[m.value("name", "")] = m;
            }
        }
        for (size_t d = 0; d < 4; ++d) {
            auto j = readJsonFile(dir / "dungeons" / ("dungeon" + std::to_string(d + 1) + ".json"));
            if (!j) {
                continue;
            }
            for (const auto& area : (*j)["_areas"]) {
                for (const auto& entry : area["_monsters"]) {
                    auto it = monsters.find(entry.value("_name", ""));
                    if (it == monsters.end()) {
                        continue;
                    }
                    const double w = entry.value("_weight", 0);
                    const bk::Json& m = it->second;
                    out[d].defence[static_cast<size_t>(
                        elementNumber(m.value("_elementType_Defence", "NORMAL")))] += w;
                    const auto& actions = m["_actionList"];
                    const auto& shares = m["_actionRate"];
                    double total = 0.0;
                    for (size_t a = 0; a < actions.size() && a < shares.size(); ++a) {
                        total += shares[a].get<double>();
                    }
                    for (size_t a = 0; total > 0.0 && a < actions.size() && a < shares.size();
                         ++a) {
                        out[d].attack[static_cast<size_t>(
                            elementNumber(actions[a].value("_elementType_Attack", "NORMAL")))] +=
                            w * shares[a].get<double>() / total;
                    }
                }
            }
        }
        return out;
    }();
    return all;
}

// One piece in the equipment bag: its kind, master-list position, durability and place in its
// kind's bag (the position the equipped keys hold).
struct Held {
    int kind = 0;
    int index = 0;
    int durable = 0;
    int bagPos = 0;
};

std::vector<Held> heldPieces() {
    std::vector<Held> out;
    std::array<int, 2> next{};
    if (auto j = savedFile("EquipmentSaveData.json"); j && j->contains("_equipmentList")) {
        for (const auto& r : (*j)["_equipmentList"]) {
            const int k = r.value("_kind", -1);
            if (k != 0 && k != 1) {
                continue;
            }
            out.push_back(
                {k, r.value("_index", -1), r.value("_durable", 0), next[static_cast<size_t>(k)]++});
        }
    }
    return out;
}

// The standing room of that kind with the highest level: {floor, number, level}.
std::optional<std::array<int, 3>> roomOf(int kind) {
    std::optional<std::array<int, 3>> best;
    if (auto j = savedFile("RoomSaveData.json"); j && j->contains("_roomList")) {
        for (const auto& r : (*j)["_roomList"]) {
            const int level = r.value("_level", 1);
            if (r.value("_kind", -1) == kind && (!best || level > (*best)[2])) {
                best = std::array<int, 3>{r.value("_floor", 1), r.value("_number", 1), level};
            }
        }
    }
    return best;
}

// The purse's usual reserve, as the shops keep it: a deal takes at most six tenths of it.
bool spareable(int price, int purse) {
    return price >= 0 && static_cast<int64_t>(price) * 10 <= static_cast<int64_t>(purse) * 6;
}

}  // namespace

double elementFactor(int kind, int element, int dungeon) {
    if (dungeon < 1 || dungeon > 4) {
        return 1.0;
    }
    const Mix& m = mixes()[static_cast<size_t>(dungeon - 1)];
    double sum = 0.0;
    double total = 0.0;
    for (int e = 0; e < 4; ++e) {
        if (kind == 0) {
            sum += m.defence[static_cast<size_t>(e)] * rate(element, e);
            total += m.defence[static_cast<size_t>(e)];
        } else {
            sum += m.attack[static_cast<size_t>(e)] * rate(e, element);
            total += m.attack[static_cast<size_t>(e)];
        }
    }
    if (total <= 0.0 || sum <= 0.0) {
        return 1.0;
    }
    const double mean = sum / total;
    return kind == 0 ? mean : 1.0 / mean;
}

int elementOfGlyph(const std::string& glyph) {
    for (int e = 1; e < 4; ++e) {
        if (glyph == inventory_rows::elementGlyph(e)) {
            return e;
        }
    }
    return 0;
}

int matchedElement(int kind, int dungeon) {
    int best = -1;
    double bestFactor = 1.0;
    for (int e = 1; e < 4; ++e) {
        if (const double f = elementFactor(kind, e, dungeon); f > bestFactor) {
            best = e;
            bestFactor = f;
        }
    }
    return best;
}

namespace {

const Piece* pieceNamed(int kind, const std::string& name) {
    if (kind < 0 || kind > 1) {
        return nullptr;
    }
    for (const Piece& p : pieces()[static_cast<size_t>(kind)]) {
        if (shownName(p.tag) == name) {
            return &p;
        }
    }
    return nullptr;
}

}  // namespace

int elementOfPieceNamed(int kind, const std::string& name) {
    const Piece* p = pieceNamed(kind, name);
    return p != nullptr ? p->element : 0;
}

int maxDurableOfPieceNamed(int kind, const std::string& name) {
    const Piece* p = pieceNamed(kind, name);
    return p != nullptr ? p->maxDurable : 0;
}

namespace {

// The best score of a sound weapon and armour in the bag, for that dungeon.
std::array<double, 2> bestHeldScores(const std::vector<Held>& held, int dungeon) {
    std::array<double, 2> best{};
    for (const Held& h : held) {
        if (const Piece* p = pieceAt(h.kind, h.index); p != nullptr && h.durable > 0) {
            auto& b = best[static_cast<size_t>(h.kind)];
            b = std::max(b, pieceScore(h.kind, p->power, p->element, dungeon));
        }
    }
    return best;
}

// How many of a material the bag can give up beyond what the missions keep.
int spareOf(const std::map<int, int>& held, const std::map<int, int>& reserve, int material) {
    auto it = held.find(material);
    auto kept = reserve.find(material);
    return (it != held.end() ? it->second : 0) - (kept != reserve.end() ? kept->second : 0);
}

}  // namespace

int dearestHeldCost(int kind) {
    int best = 0;
    for (const Held& h : heldPieces()) {
        if (const Piece* p = pieceAt(h.kind, h.index); h.kind == kind && p != nullptr) {
            best = std::max(best, p->cost);
        }
    }
    return best;
}

std::set<int> craftShort(int dungeon, int roomLevel, const std::map<int, int>& reserve) {
    const std::array<double, 2> best = bestHeldScores(heldPieces(), dungeon);
    std::array<const Recipe*, 2> pick{};
    std::array<double, 2> pickScore{};
    for (const Recipe& r : recipes()) {
        const Piece* p = pieceAt(r.kind, r.item);
        if (p == nullptr || r.kind < 0 || r.kind > 1 || r.rank > roomLevel ||
            p->element != matchedElement(r.kind, dungeon)) {
            continue;
        }
        const auto k = static_cast<size_t>(r.kind);
        const double score = pieceScore(r.kind, p->power, p->element, dungeon);
        if (score > best[k] && score > pickScore[k]) {
            pick[k] = &r;
            pickScore[k] = score;
        }
    }
    std::set<int> out;
    const auto held = heldMaterials();
    for (const Recipe* r : pick) {
        if (r == nullptr) {
            continue;
        }
        for (const auto& [material, count] : r->needs) {
            if (spareOf(held, reserve, material) < count) {
                out.insert(material);
            }
        }
    }
    return out;
}

int compositionLevel() {
    const auto room = roomOf(kCompositionRoom);
    return room ? (*room)[2] : 0;
}

double pieceScore(int kind, int power, int element, int dungeon) {
    return static_cast<double>(power) * elementFactor(kind, element, dungeon);
}

// ---- the smith ----

// The worn pieces (the weapon and the armour worn now, below the worn share) whose repair the
// purse can spare, each with its row in the smith's list of that kind.
void Player::planRepairs() {
    repairs_.clear();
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
