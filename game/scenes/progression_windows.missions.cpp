// The mission window, the evaluator that clears its missions and the rank-up window.

#include "game/scenes/progression_windows.parts.h"

namespace scenes::progression_parts {

// ---- missions ----

GameObject* missionRowTemplate() {
    GameObject* row = GameObject::createSceneTemplate("Row");
    {
        bk::RectTransform& r = bk::rectOf(*row);
        r.setSizeDelta({520.0f, 92.0f});
        r.setAnchoredPosition({0.0f, 104.0f});
    }
    row->addComponent<bk::Image>()->setSprite("shop_row");
    auto* real = row->addComponent<MissionRealData>();
    // Right of the row's icon square and left of the count; a long goal wraps.
    label(*row, mission_row::TEXT, "", 26, pal::ink, {-8.0f, 0.0f}, {290.0f, 92.0f},
          TextAnchor::MiddleLeft)
        ->wrap = true;
    label(*row, mission_row::NUM_TEXT, "0/1", 30, pal::woodDark, {200.0f, 0.0f}, {100.0f, 60.0f});

    // The stamp comes down from large and settles on the count.
    GameObject* stamp = GameObject::create(mission_row::CLEAR_IMAGE, &row->transform());
    bk::RectTransform& sr = bk::rectOf(*stamp);
    sr.setSizeDelta({88.0f, 88.0f});
    sr.setAnchoredPosition({196.0f, 0.0f});
    stamp->addComponent<bk::Image>()->setSprite("progression_stamp");
    auto fall = std::make_shared<bk::AnimationClip>("MissionStamp", 0.6f);
    fall->scale("", {{0.0f, {3.0f, 3.0f, 1.0f}},
                     {0.35f, {0.9f, 0.9f, 1.0f}},
                     {0.45f, {1.05f, 1.05f, 1.0f}},
                     {0.6f, {1.0f, 1.0f, 1.0f}}});
    fall->alpha("", {{0.0f, 0.0f}, {0.25f, 1.0f}, {0.6f, 1.0f}});
    fall->event(0.99f, "endEffectAnimation");
    auto* anim = stamp->addComponent<bk::Animator>();
    anim->addState("Idle", nullptr);
    anim->addState("MissionStamp", fall);
    auto* effect = stamp->addComponent<EffectAnimation>();
    effect->_animator = anim;
    effect->_animeName = "MissionStamp";
    effect->_enableStart = false;  // only a pending mission's stamp animates
    effect->_destoryOK = false;    // the stamp stays on its row
    auto* accessor = stamp->addComponent<MissionClearImageAccessor>();
    accessor->_effectAnimation = effect;
    accessor->_realData = real;
    stamp->setActive(false);
    return row;
}

Missions buildMissionWindow(GameObject& canvas, const MissionRankList& list) {
    Missions m;
    m.window = build::stretched(canvas, "MissionWindow");
    m.window->setActive(false);
    shade(*m.window, "Shade");
    GameObject* frame =
        panel(*m.window, "Frame", windowSprite(580, 580), {0.0f, -102.0f}, {580.0f, 580.0f});
    label(*frame, "Title", tr("UI_MISSION_WINDOW_TITLE_TEXT", "ミッション"), 36, Color::white(),
          {0.0f, 246.0f}, {300.0f, 60.0f});
    label(*frame, "SubTitle", tr("UI_MISSION_TITLE_TEXT", "今のランクのミッション"), 26,
          pal::woodDark, {0.0f, 180.0f}, {480.0f, 44.0f});
    GameObject* last = &label(*frame, "LastMessage", tr("UI_MISSION_LAST_MESSAGE", "すべて達成！"),
                              30, pal::ink, {0.0f, 0.0f}, {480.0f, 200.0f})
                            ->gameObject();
    last->setActive(false);
    // The stamp that is coming down sits in the holder over the rows, which keeps the window
    // from closing.
    m.rows = build::stretched(*frame, "Rows");
    m.rows->addComponent<MissionTempData>();
    GameObject* holder = build::stretched(*frame, "AnimeParent");
    bk::Button* close =
        paintedButton(*frame, "CloseButton", sceneLabel("离开"), {0.0f, -226.0f}, {240.0f, 80.0f});
    auto* closer = close->gameObject().addComponent<MissionCloseButton>();
    closer->_animeParent = holder;
    closer->_visible = switcher(close->gameObject(), {}, {m.window});
    close->onClick.bindMessage(closer, "clickCloseButton");

    // The builder: enabling it rebuilds the rows, then it switches itself off again.
    m.creator = GameObject::create("MissionCreator", &canvas.transform());
    m.creator->setActive(false);
    auto* creator = m.creator->addComponent<MissionCreator>();
    creator->_rankList = &list;
    creator->_missionPrefab = missionRowTemplate();
    creator->_missionParent = m.rows;
    creator->_tempData = m.rows->getComponent<MissionTempData>();
    creator->_lastMessage = last;
    creator->_animeParent = holder;
    // After each rebuild it hands over to the evaluator (switched on in buildMissionEvaluator),
    // whose scan a frame later stamps a row that came up pending.
    creator->_visible = switcher(*m.creator, {}, {m.creator});
    return m;
}

GameObject* buildMissionEvaluator(GameObject& canvas, const Missions& m,
                                  const MissionRankList& list) {
    GameObject* g = GameObject::create("MissionClear", &canvas.transform());
    g->setActive(false);
    g->addComponent<BuildMissionClear>();
    auto* collect = g->addComponent<CollectMissionClear>();
    collect->_materialBag = &InventoryAssets::Instance()._materialBag;
    g->addComponent<LevelUpMissionClear>();
    auto* clear = g->addComponent<MissionClear>();
    clear->_rankList = &list;
    clear->_missionWindow = m.window;
    clear->_tempData = m.rows->getComponent<MissionTempData>();
    // After each scan it switches itself off again.
    clear->_visible = switcher(*g, {}, {g});
    if (auto* handOver = m.creator->getComponent<VisibleGameObject>()) {
        handOver->addVisibleObject(g);
    }
    evaluator = clear;
    return g;
}

// ---- rank-up ----

GameObject* buildRankUpWindow(GameObject& canvas, const Missions& m, RankUp*& rankUp) {
    GameObject* window = build::stretched(canvas, "RankUpWindow");
    window->setActive(false);
    shade(*window, "Shade");
    GameObject* frame =
        panel(*window, "Frame", windowSprite(540, 560), {0.0f, -102.0f}, {540.0f, 560.0f});
    label(*frame, "Title", "RANK UP!", 40, pal::gold, {0.0f, 236.0f}, {400.0f, 60.0f});
    // The light stays between the title band and the message: its rays never cross a text.
    bk::Image* light = build::image(*frame, "Light", "progression_light", kCentre, {0.0f, 30.0f},
                                    {250.0f, 250.0f});
    light->raycastTarget = false;
    auto* roll = window->addComponent<RankUpRollLightEffect>();
    roll->_rect = &light->gameObject();
    label(*frame, "RankLabel", "RANK", 30, pal::woodDark, {0.0f, 80.0f}, {200.0f, 44.0f});
    bk::Text* rankText =
        label(*frame, "RankText", "1", 96, pal::ink, {0.0f, 0.0f}, {300.0f, 120.0f});
    label(*frame, "Message", tr("UI_RANK_CHANGE_COMPLETE_TEXT", "ランクアップ！"), 28, pal::ink,
          {0.0f, -140.0f}, {460.0f, 70.0f});
    bk::Button* ok = paintedButton(*frame, "OKButton", sceneLabel("确定"), {0.0f, -222.0f});
    rankUp = window->addComponent<RankUp>();
    rankUp->_txtRank = rankText;
    rankUp->_buildScriptable = &ProgressionAssets::Instance()._buildList;
    rankUp->_missionList = &ProgressionAssets::Instance()._missionList;
    ok->onClick.bindMessage(rankUp, "clickRankUpOKButton");
    // Closing shows the new rank's missions: the rows are rebuilt before the all-clear check
    // can look at them again.
    auto* after = switcher(ok->gameObject(), {m.creator, m.window}, {window});
    ok->onClick.bindMessage(after, "changeVisible");
    return window;
}

}  // namespace scenes::progression_parts
