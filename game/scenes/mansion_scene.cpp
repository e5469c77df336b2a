// The mansion hub: the building over the yard, the hero's status, music and sounds. The kept
// objects (status keeper, music manager, fader) come with the first mansion; the copies a later
// load brings step aside by themselves.

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/art/mansion_sprites.h"
#include "game/art/paint.h"
#include "game/art/sounds.h"
#include "game/art/sprites.h"
#include "game/foundation/bgm_manager.h"
#include "game/foundation/fade_manager.h"
#include "game/foundation/player_stats.h"
#include "game/foundation/se_manager.h"
#include "game/foundation/sound_manager.h"
#include "game/scenes/advert_scenes.h"
#include "game/scenes/mansion_building.h"
#include "game/scenes/mansion_construction.h"
#include "game/scenes/mansion_menus.h"
#include "game/scenes/mansion_room_tools.h"
#include "game/scenes/progression_windows.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/sound_pause.h"
#include "game/scenes/ui_build.h"
#include "game/services/glue/game_iap_manager.h"

namespace scenes {

namespace {

using build::kCentre;
constexpr bk::Vec2 kLeft = {0.0f, 0.5f};

void buildSound() {
    bk::GameObject* music = buildMusicPlayer();

    auto* hub = bk::GameObject::create("SoundManager");
    auto* source = hub->addComponent<bk::AudioSource>();
    auto* se = hub->addComponent<SEManager>();
    se->_audioSource = source;
    for (const auto& name : art::effectNames()) {
        se->_clipList.push_back(art::sound(name));
    }
    auto* sm = hub->addComponent<SoundManager>();
    sm->_mSE = se;
    sm->_mBGM = music->getComponent<BGMManager>();
    addSoundPause(*hub, {music, hub});
}

}  // namespace

// The hero's status over every scene: hit-point gauge and number, the heal countdown, rank and
// coins.
void buildStatusDisplay() {
    auto* keeper = build::canvas("PlayerStats", 10);
    keeper->setActive(false);  // wired before it wakes
    auto* stats = keeper->addComponent<PlayerStats>();

    auto* display =
        build::rect(*keeper, "StatusDisplay", {0.5f, 1.0f}, {0.0f, -104.0f}, {620.0f, 176.0f});
    stats->_statusDisplay = display;
    auto* plate = display->addComponent<bk::Image>();
    plate->setSprite("ui_status_panel");
    plate->raycastTarget = false;

    const bk::Color ink = art::palette::ink;
    const bk::Color label = art::palette::woodDark;
    // Hit points: heart, gauge, number.
    build::image(*display, "HeartIcon", "icon_heart", kLeft, {50.0f, 34.0f}, {56.0f, 56.0f});
    auto* frame = build::image(*display, "HPGaugeFrame", "ui_gauge_frame", kLeft, {270.0f, 34.0f},
                               {364.0f, 40.0f});
    stats->_maskObject = &frame->gameObject();
    auto* gauge = build::image(frame->gameObject(), "HPGauge", "ui_gauge_fill", kCentre,
                               {0.0f, 0.0f}, {352.0f, 28.0f});
    gauge->type = bk::Image::Type::Filled;
    gauge->fillMethod = bk::Image::FillMethod::Horizontal;
    stats->_playerHPGauge = gauge;
    stats->_playerHPNum = build::text(*display, "HPText", "", 30, ink, bk::TextAnchor::MiddleRight,
                                      kLeft, {522.0f, 34.0f}, {150.0f, 44.0f});
    // The heal countdown under the number; its clock goes with it when it is hidden.
    stats->_playerHealTime =
        build::text(*display, "HealTime", "00：30", 24, label, bk::TextAnchor::MiddleLeft, kLeft,
                    {566.0f, -14.0f}, {120.0f, 34.0f});
    build::image(stats->_playerHealTime->gameObject(), "HealIcon", "icon_clock", kLeft,
                 {-22.0f, 0.0f}, {32.0f, 32.0f});
    // Rank and coins on the lower row.
    build::image(*display, "RankIcon", "icon_rank", kLeft, {50.0f, -40.0f}, {52.0f, 52.0f});
    build::text(*display, "RankLabel", "RANK", 22, label, bk::TextAnchor::MiddleLeft, kLeft,
                {125.0f, -40.0f}, {80.0f, 34.0f});
    stats->_playerRankNum =
        build::text(*display, "RankText", "1", 32, ink, bk::TextAnchor::MiddleLeft, kLeft,
                    {215.0f, -40.0f}, {90.0f, 44.0f});
    build::image(*display, "CoinIcon", "icon_coin", kLeft, {290.0f, -40.0f}, {52.0f, 52.0f});
    stats->_playerCoinNum =
        build::text(*display, "CoinText", "0", 32, ink, bk::TextAnchor::MiddleLeft, kLeft,
                    {412.0f, -40.0f}, {170.0f, 44.0f});
    keeper->setActive(true);
}

void buildMansionScene(bk::Scene& /*scene*/) {
    art::registerMansionSprites();
    // The sky's colour fills the screen behind the scrolling building, with the sun fixed in it;
    // the yard scrolls with the building.
    if (bk::Image* back = build::hubBase("bg_mansion_yard")) {
        back->setEnabled(false);
        build::image(back->gameObject().transform().parent()->gameObject(), "Sun", "mansion_sun",
                     {0.0f, 1.0f}, {110.0f, -330.0f}, {150.0f, 150.0f});
    }

    buildStatusDisplay();
    buildSound();
    BagHandler* bags = buildInventory();
    const MansionBuilding building = buildMansionBuilding(bags);
    bk::GameObject* dialogs = buildMansionMenus(building);
    buildRoomTools(building, *dialogs, bags);
    buildMansionConstruction(building.menuCanvas);
    // The rewarded video's full-heal notice and the review prompt, above the menus.
    bk::GameObject* notices = build::canvas("Canvas", 9);
    buildFullHealWindow(*notices);
    buildReviewWindow(*notices);
    // The top menu's donate button opens the tip panel.
    if (bk::Scene* scene = bk::SceneManager::targetScene()) {
        for (bk::GameObject* root : scene->rootObjects()) {
            bk::Transform* t = root->name() == "TopMenuCanvas"
                                   ? root->transform().find("TopMenu/DonateButton")
                                   : nullptr;
            if (t != nullptr) {
                auto* iap = buildTipPanel()->getComponent<GameIAPManager>();
                t->gameObject().getComponent<bk::Button>()->onClick.bindMessage(iap, "OpenUI");
                break;
            }
        }
    }
    // The progression windows paint their art on the first build: in a frame of their own in a
    // background load. The fader comes after them, as the last of the scene's roots.
    bk::SceneManager::buildLater([] {
        buildProgressionWindows();
        bk::GameObject::create("FadeManager")->addComponent<FadeManager>();
    });
}

}  // namespace scenes
