// A dungeon scene: the scenery layers, the stage the hero and the encounters stand on, the
// message window and the choice buttons, and the run controller wired to the dungeon's content.
// The stage is a canvas too, so that the scenery canvases draw behind it; its objects are
// placed in stage units (100 reference pixels each).

#include "game/scenes/dungeon_scene.h"
#include "game/scenes/dungeon_scene.parts.h"

namespace scenes {

namespace {

using namespace dungeon_parts;
// Becomes the Stage's localScale in buildDungeonScene. The hero's 1.5 by 1.8 rectangle therefore
// covers 150 by 180 reference pixels, and the 6.4 by 11.36 stage covers 640 by 1136. The clips
// that move a child of a stage object use the same small units.
constexpr float kStageScale = 100.0f;  // reference pixels per stage unit

// The inventory the dungeon adds to: the four bags, reloaded from their stores.
PlayerInventory* buildPlayerInventory() {
    InventoryAssets& assets = InventoryAssets::Instance();
    bk::GameObject* g = buildInventoryObject("PlayerInventory");
    auto* handler = g->getComponent<BagHandler>();
    auto* inv = g->addComponent<PlayerInventory>();
    // These point at the bags inside the shared InventoryAssets, not at copies, so what the
    // dungeon adds is in the same bags the rest of the game reads. The inventory does not own
    // them.
    inv->_weaponBag = &assets._weaponBag;
    inv->_armorBag = &assets._armorBag;
    inv->_toolBag = &assets._toolBag;
    inv->_materialBag = &assets._materialBag;
    inv->_bagHandler = handler;
    inv->_serviceWeapon = assets._firstWeapon;
    // Switched on after the pointers are set, so that the components do not start with empty bags.
    g->setActive(true);
    return inv;
}

// The content's candidates swapped for this scene's monster templates of the same names.
AreaEncountSetting stageMonsters(const AreaEncountSetting& content) {
    // Works on a copy, which leaves the loaded dungeon data with its own candidates and ready for
    // the next entry.
    AreaEncountSetting out = content;
    for (auto& list : out._encounterList) {
        for (auto& m : list) {
            if (const bk::GameObject* g = m.get()) {
                // The key is the name alone, so a monster listed in several areas or dungeons
                // shares one stage template, built from the first one met. Empty entries are left
                // empty.
                m = cached("monster:" + g->name(), [g] { return monsterTemplate(*g); });
            }
        }
    }
    return out;
}

// The camera, the event system, the status display, the music and the fades of the scene;
// gives the music player.
bk::GameObject* buildServices() {
    build::mainCamera(bk::Color::rgb8(20, 18, 28));
    build::eventSystem();
    buildStatusDisplay();
    bk::GameObject* music = buildMusicPlayer();
    bk::GameObject::create("FadeManager")->addComponent<FadeManager>();
    auto* fader = bk::GameObject::create("SceneFader")->addComponent<SceneFader>();
    fader->FadeTo = "MansionScene";
    fader->ExitTime = 0.5f;
    fader->EnterTime = 0.5f;
    return music;
}

// The stage the hero and the encounters stand on, and the monster's hit point bar over it.
struct Stage {
    bk::GameObject* stage = nullptr;
    bk::GameObject* monsterBar = nullptr;
};

Stage buildStage() {
    auto* stageCanvas = build::canvas("Canvas_Stage", 0);
    auto* stage = build::rect(*stageCanvas, "Stage", kCentre, {0.0f, -60.0f}, {6.4f, 11.36f});
    stage->transform().localScale = {kStageScale, kStageScale, 1.0f};
    // The monster's bar: the battle scales "HPBarPivot" (pinned at the bar's left end) along x.
    auto* hpBar = build::image(*stageCanvas, "HPBar_Monster", "ui_gauge_frame", kCentre,
                               {160.0f, 200.0f}, {240.0f, 28.0f});
    auto* pivot =
        build::rect(hpBar->gameObject(), "HPBarPivot", kCentre, {-114.0f, 0.0f}, {228.0f, 18.0f});
    bk::rectOf(*pivot).setPivot({0.0f, 0.5f});
    auto* hpFill = build::stretched(*pivot, "Fill")->addComponent<bk::Image>();
    hpFill->setSprite("ui_gauge_fill");
    hpFill->raycastTarget = false;
    hpFill->color = bk::Color::rgb8(230, 70, 60);
    hpBar->gameObject().setActive(false);
    return {stage, &hpBar->gameObject()};
}

// The screen's widgets, the dungeon's panels and the tutorial's hints, wired to `ctrl`.
bk::GameObject* buildScreen(DungeonCtrl* ctrl, PlayerInventory* inventory) {
    auto* ui = build::canvas("Canvas_UI", 5);
    buildUi(*ui, ctrl);
    buildDungeonPanels(*ui, ctrl, inventory);
    auto* tutorial = build::canvas("Canvas_Tutorial", 20);
    ctrl->_firstBattleTutorial =
        hint(*tutorial, "Tutorial1", dungeon_texts::label(Label::FirstBattleHint));
    hint(*tutorial, "Tutorial2", dungeon_texts::label(Label::FirstVictoryHint));
    ctrl->_areaClearTutorial =
        hint(*tutorial, "AreaClear", dungeon_texts::label(Label::AreaClearHint));
    return ui;
}

// What the dungeon's content tells the run: its name, music, areas and encounters.
void giveContent(DungeonCtrl* ctrl, const DungeonData* data) {
    ctrl->_dungeonNum = data->_dungeonNum.empty() ? '1' : data->_dungeonNum[0];
    ctrl->_dungeonName = bk::Sprites::get("dungeon_title_" + data->_dungeonNum);
    ctrl->_dungeonBGM = art::sound("dungeon");
    ctrl->_dungeonBattleBGM = art::sound("battle");
    ctrl->_dungeonBattleIntro = art::sound("battle_intro");
    ctrl->_dungeonJingleWin = art::sound("win");
    ctrl->_dungeonJingleLose = art::sound("lose");
    ctrl->_pedlarBGM = art::sound("pedlar");
    ctrl->_treasureDX = data->_treasureDX;
    ctrl->_requiredRankToWarp = data->_requiredRankToWarp;
    ctrl->_recommendedRank = data->_recommendedRank;
    ctrl->_area_WaveSetting = data->_area_WaveSetting;
    ctrl->_encountSelecter = data->_encountSelecter;
    ctrl->_monsterSetting = stageMonsters(data->_monsterSetting);
    ctrl->_treasureBoxSetting = data->_treasureBoxSetting;
    ctrl->_treasureOrCoinSetting = data->_treasureOrCoinSetting;
}

// The templates the run makes its stage from, cached for the process.
void giveTemplates(DungeonCtrl* ctrl, const DungeonData* data, const std::string& look) {
    const std::string d = data->_dungeonNum;
    for (int set = 0; set < 3; ++set) {
        ctrl->scenery()._dungeonBackGroundSet[static_cast<size_t>(set)] =
            cached("bg:" + d + ":" + std::to_string(set), [&] { return backgroundSet(set, look); });
    }
    ctrl->_dungeonPedlar = cached("pedlar:" + d, [data] {
        bk::GameObject* g = personTemplate("Pedlar", "dungeon_pedlar_1", "Pedlar");
        auto* pc = g->addComponent<Pediar_Ctrl>();
        pc->_pedlarSprite = g->transform().find("Body")->gameObject().getComponent<bk::Image>();
        pc->_pedlarSprites = {bk::Sprites::get("dungeon_pedlar_0"),
                              bk::Sprites::get("dungeon_pedlar_1")};
        pc->_stockSetting = data->_pedlarStock;
        return g;
    });
    ctrl->_heroTemplate = cached("hero", heroTemplate);
    ctrl->_curtainTemplate = cached("curtain", curtainTemplate);
    ctrl->_treasureBoxTemplate = cached("box", boxTemplate);
    ctrl->_priestTemplate =
        cached("priest", [] { return personTemplate("Priest", "dungeon_priest", "Priest"); });
    ctrl->_healEffectTemplate = cached("heal", healTemplate);
    ctrl->_monolithTemplate = cached("goal", goalTemplate);
    ctrl->_endSignTemplate = cached("sign", [] {
        return stageTemplate("area_endsign", {1.2f, 1.4f}, "dungeon_sign",
                             {dungeon_stage::kArrivalX, dungeon_stage::kGroundY, 0.0f}, false);
    });
    ctrl->_endGateTemplate = cached("gate", gateTemplate);
    ctrl->tools()._smokeEffectTemplate = cached("smoke", smokeTemplate);
    ctrl->_battleEffects = battleEffects();
    linkBattleResources(ctrl->_battleEffects, ctrl->_healEffectTemplate.get());
}

}  // namespace

void buildDungeonScene(bk::Scene& /*scene*/, int number) {
    // Opened straight from the command line the splash never ran: bring the stored data to the
    // current version first, so a fresh data folder starts as a new game.
    bk::GameObject::create("InitData")->addComponent<InitData>();
    const DungeonData* data = DungeonAssets::Instance().dungeon(number);
    if (data == nullptr) {
        bk::Log::error("DungeonScene" + std::to_string(number) + ": the dungeon did not load");
        return;
    }
    const std::string look = data->_backdrop.empty() ? "forest" : data->_backdrop;
    art::registerUiSprites();
    art::registerDungeonSprites(look);
    art::registerBattleSprites();

    bk::GameObject* music = buildServices();
    PlayerInventory* inventory = buildPlayerInventory();
    const Stage stage = buildStage();

    auto* ctrlObject = bk::GameObject::create("DungeonCtrl");
    ctrlObject->setActive(false);  // wired before it starts
    ctrlObject->addComponent<bk::AudioSource>();
    addSoundPause(*music, {music, ctrlObject});
    auto* ctrl = ctrlObject->addComponent<DungeonCtrl>();
    bk::GameObject* ui = buildScreen(ctrl, inventory);

    giveContent(ctrl, data);
    ctrl->_uiCanvas = ui;
    ctrl->_myInventory = inventory;
    ctrl->_stage = stage.stage;
    ctrl->windows()._MonsterHPBar = stage.monsterBar;
    giveTemplates(ctrl, data, look);
    ctrlObject->setActive(true);
}

void registerDungeonScenes() {
    for (int n = 1; n <= 4; ++n) {
        // Registers "DungeonScene1" to "DungeonScene4" with the numbers 11 to 14. The lambda
        // captures n by value because it is called when a scene is opened, long after the loop has
        // ended.
        bk::SceneManager::registerScene("DungeonScene" + std::to_string(n), 10 + n,
                                        [n](bk::Scene& s) { buildDungeonScene(s, n); });
    }
}

}  // namespace scenes
