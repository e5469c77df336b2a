#include "game/scenes/art_preload.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/art/battle_sprites.h"
#include "game/art/dungeon_sprites.h"
#include "game/art/mansion_sprites.h"
#include "game/art/monster_sprites.h"
#include "game/art/shop_sprites.h"
#include "game/art/sounds.h"
#include "game/art/sprites.h"
#include "game/dungeon/battle/monster_stats.h"
#include "game/dungeon/dungeon_content.h"
#include "game/inventory/inventory_assets.h"
#include "game/mansion/room_catalogue.h"
#include "game/progression/progression_content.h"
#include "game/scenes/progression_windows.h"
#include "game/shops/shop_icons.h"

namespace scenes {

namespace {
bk::Ref<ArtPreloader>& running() {
    static bk::Ref<ArtPreloader> current;
    return current;
}
// Pieces not made yet, per scene that needs them.
std::vector<std::pair<std::string, size_t>>& missing() {
    static std::vector<std::pair<std::string, size_t>> left;
    return left;
}
// The frame the last piece was made in: a scene is not built in that frame too; the next frame
// makes no piece, so that the scene waiting for it is built then.
int64_t& lastPieceFrame() {
    static int64_t frame = -1;
    return frame;
}
bool& buildWaiting() {
    static bool waiting = false;
    return waiting;
}
const std::vector<std::string> kDungeons = {"DungeonScene1", "DungeonScene2", "DungeonScene3",
                                            "DungeonScene4"};
const std::vector<std::string> kMansion = {"MansionScene"};
// Monsters' and weapons' pictures made in one piece (each well under a millisecond).
constexpr size_t kMonstersAPiece = 4;
constexpr size_t kWeaponsAPiece = 8;
}  // namespace

bool ArtPreloader::ready(const std::string& scene) {
    if (!running()) {
        return true;
    }
    for (const auto& [name, count] : missing()) {
        if (name == scene && count > 0) {
            return false;
        }
    }
    if (lastPieceFrame() == bk::Time::frameCount()) {
        buildWaiting() = true;  // a frame's work is one piece or one scene build, not both
        return false;
    }
    return true;
}

void ArtPreloader::awake() {
    if (running()) {
        bk::destroy(&gameObject());
        return;
    }
    running() = bk::Ref<ArtPreloader>(this);
    bk::Engine::keepAcrossScenes(&gameObject());
    missing().clear();
    // The mansion first: the splash's load waits for it.
    listMansionArt();
    listMansionContentAndSounds();
    listRoomsAndShops();
    listSelectArt();
    listDungeonArt();
    bk::SceneManager::setBuildGate(&ArtPreloader::ready);
}

void ArtPreloader::listMansionArt() {
    std::vector<std::string> everywhere = {"MansionScene", "DungeonSelect",
                                           "MonsterBook_SelectDungeon", "CreditScene"};
    everywhere.insert(everywhere.end(), kDungeons.begin(), kDungeons.end());
    add([] { art::registerUiSprites(); }, everywhere);
    add([] { art::registerHubSprites(); }, everywhere);
    for (void (*part)() : art::mansionSpriteParts()) {
        add(part, kMansion);
    }
    for (void (*part)() : progressionSpriteParts()) {
        add(part, kMansion);
    }
}

void ArtPreloader::listMansionContentAndSounds() {
    // The content the mansion's build reads, each file set in a frame of its own.
    add([] { InventoryAssets::Instance(); }, kMansion);
    add([] { ProgressionAssets::Instance(); }, kMansion);
    // The sounds: the mansion's build takes its effects and its two tunes, the dungeons' their
    // own tunes.
    add(
        [this] {
            for (const std::string& name : art::effectNames()) {
                add([name] { art::sound(name); }, kMansion);
            }
            for (const std::string& name : art::musicNames()) {
                for (std::function<void()>& part : art::soundParts(name)) {
                    add(std::move(part),
                        name == "mansion" || name == "shop" ? kMansion : kDungeons);
                }
            }
        },
        kMansion);
}

void ArtPreloader::listRoomsAndShops() {
    // The rooms are listed by a piece of their own, so that reading their content waits for a
    // frame of its own too.
    add(
        [this] {
            for (const RoomKindInfo& kind : RoomCatalogue::Instance().kinds()) {
                for (int level = 1; level <= kind.maxLevel(); ++level) {
                    add([k = kind._kind, level, w = kind._width] { art::roomSprite(k, level, w); },
                        kMansion);
                }
            }
        },
        kMansion);
    for (void (*part)() : art::shopSpriteParts()) {
        add(part, kMansion);
    }
}

void ArtPreloader::listSelectArt() {
    add([] { art::registerCreditSprites(); },
        {"DungeonSelect", "MonsterBook_SelectDungeon", "CreditScene"});
    for (void (*part)() : art::dungeonSelectSpriteParts()) {
        add(part, {"DungeonSelect", "MonsterBook_SelectDungeon"});
    }
}

void ArtPreloader::listDungeonArt() {
    add([] { art::registerBattleSprites(); }, kDungeons);
    for (void (*part)() : art::dungeonSharedSpriteParts()) {
        add(part, kDungeons);
    }
    // Each dungeon's scenery, then the monsters, listed by a piece of their own (they read the
    // dungeons' content). A monster or a weapon's picture is small: a few make one piece.
    add(
        [this] {
            for (int n = 1; n <= 4; ++n) {
                const DungeonData* data = DungeonAssets::Instance().dungeon(n);
                const std::string look =
                    data == nullptr || data->_backdrop.empty() ? "forest" : data->_backdrop;
                for (std::function<void()>& part : art::dungeonSceneryParts(look)) {
                    add(std::move(part), {kDungeons[static_cast<size_t>(n - 1)]});
                }
            }
            std::vector<std::pair<std::string, int>> monsters;
            for (const auto& t : DungeonAssets::Instance().monsters()) {
                const bk::GameObject* g = t.get();
                const MonsterStats* stats =
                    g != nullptr ? g->getComponent<MonsterStats>() : nullptr;
                if (stats != nullptr) {
                    monsters.emplace_back(g->name(), static_cast<int>(stats->_elementType_Defence));
                }
            }
            for (size_t i = 0; i < monsters.size(); i += kMonstersAPiece) {
                const size_t end = std::min(monsters.size(), i + kMonstersAPiece);
                add(
                    [some = std::vector(monsters.begin() + static_cast<std::ptrdiff_t>(i),
                                        monsters.begin() + static_cast<std::ptrdiff_t>(end))] {
                        for (const auto& [name, element] : some) {
                            art::monsterSprite(name, element);
                        }
                    },
                    kDungeons);
            }
        },
        kDungeons);
    // The pictures of the weapons, for the one the hero holds in his hand.
    add(
        [this] {
            const auto& weapons = InventoryAssets::Instance()._itemList.WeaponList();
            for (size_t i = 0; i < weapons.size(); i += kWeaponsAPiece) {
                const size_t end = std::min(weapons.size(), i + kWeaponsAPiece);
                add(
                    [some = std::vector(weapons.begin() + static_cast<std::ptrdiff_t>(i),
                                        weapons.begin() + static_cast<std::ptrdiff_t>(end))] {
                        for (const auto& weapon : some) {
                            shopIconSpriteFor(weapon.get());
                        }
                    },
                    kDungeons);
            }
        },
        kDungeons);
}

void ArtPreloader::add(std::function<void()> make, std::vector<std::string> scenes) {
    for (const std::string& scene : scenes) {
        auto it = std::find_if(missing().begin(), missing().end(),
                               [&](const auto& e) { return e.first == scene; });
        if (it == missing().end()) {
            missing().emplace_back(scene, 1);
        } else {
            ++it->second;
        }
    }
    Piece piece{std::move(make), std::move(scenes)};
    if (insertAt_ <= pieces_.size()) {
        pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(insertAt_++),
                       std::move(piece));
    } else {
        pieces_.push_back(std::move(piece));
    }
}

void ArtPreloader::update() {
    // The first frame is the splash's own: it shows before anything is made.
    if (firstFrame_) {
        firstFrame_ = false;
        return;
    }
    if (buildWaiting()) {
        buildWaiting() = false;  // this frame is the waiting scene's
        return;
    }
    if (next_ < pieces_.size()) {
        // Pieces a piece lists go right after it; it is taken out of the list first.
        Piece p = std::move(pieces_[next_]);
        pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(next_));
        insertAt_ = next_;
        p.make();
        lastPieceFrame() = bk::Time::frameCount();
        for (const std::string& scene : p.scenes) {
            for (auto& [name, count] : missing()) {
                if (name == scene && count > 0) {
                    --count;
                }
            }
        }
    }
    if (next_ >= pieces_.size()) {
        bk::destroy(&gameObject());
    }
}

void ArtPreloader::onDestroy() {
    if (running().get() == this) {
        running() = {};
        missing().clear();
        lastPieceFrame() = -1;
        buildWaiting() = false;
        bk::SceneManager::setBuildGate(nullptr);
    }
}

}  // namespace scenes
