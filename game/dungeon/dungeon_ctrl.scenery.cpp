// The run's scenery (DungeonScenery, a part of the run controller): the background set placed
// for an area, and during the walk three layers that scroll at 4 : 3 : 1 and chain new tiles so
// the walk can go on for any number of waves.

#include "game/dungeon/dungeon_ctrl.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/dungeon/scenery.h"

namespace scenery {

// Keeps at most two tiles per scrolling layer: the current one and the trailing one it replaced,
// which hangs under it and moves with it. makeBackground must run first, since it fills the layer
// references that GainGround slides. GainGround then hands each layer to chainTile, which adds a
// tile only once the current one has reached x = 0 or less. New decoration tiles get a "Setting"
// broadcast, on which each EnviromentCtrl rolls whether its image shows.
bk::RectTransform* chainTile(bk::Ref<bk::RectTransform>& current,
                             bk::Ref<bk::RectTransform>& trailing, const bk::GameObject* pattern,
                             bool setting) {
    bk::RectTransform* cur = current.get();
    if (cur == nullptr || cur->anchoredPosition().x > 0.0f) {
        return nullptr;
    }
    // The trailing tile is a child of the current one, so it must be gone at once: a copy of the
    // current tile made below would otherwise carry it along.
    if (bk::RectTransform* old = trailing.get()) {
        bk::destroyImmediate(&old->gameObject());
        trailing.reset();
    }
    bk::GameObject& curObject = cur->gameObject();
    bk::Transform* parent = curObject.transform().parent();
    const bk::GameObject& source = pattern != nullptr ? *pattern : curObject;
    // Made as a child of the current tile so that (1284, 0) is measured from it, then moved
    // beside it keeping its place; the old tile then hangs under the new one and moves with it.
    bk::GameObject* fresh = bk::instantiate(source, &curObject.transform());
    fresh->setName(curObject.name());
    bk::RectTransform& fr = bk::rectOf(*fresh);
    fresh->transform().localPosition = {kTileWidth, 0.0f, 0.0f};
    fresh->transform().setParent(parent, true);
    if (setting) {
        fresh->broadcastMessage("Setting");
    }
    // Only after the new tile has left the current one can the parentage be turned round; before
    // that the two would form a loop.
    curObject.transform().setParent(&fresh->transform(), true);
    fresh->transform().localScale = {1.0f, 1.0f, 1.0f};
    curObject.transform().localScale = {1.0f, 1.0f, 1.0f};
    fr.sync();
    cur->sync();
    trailing = cur;
    current = &fr;
    return &fr;
}

}  // namespace scenery

// setNum must be a valid index into the set list. An empty slot is logged and leaves the present
// scenery and its references untouched.
void DungeonScenery::makeBackground(int setNum) {
    const bk::GameObject* set = _dungeonBackGroundSet[static_cast<size_t>(setNum)].get();
    if (set == nullptr) {
        bk::Log::error("DungeonCtrl: no background set " + std::to_string(setNum));
        return;
    }
    bk::GameObject* bg = bk::instantiate(*set);
    bg->setName(set->name());
    _currentDungeonBG = bg;
    // Cleared first, so a set without a DungeonEnviromentSet doesn't go on using the previous
    // set's patterns.
    EnvironmentObjectPattern.clear();
    if (auto* env = bg->getComponent<DungeonEnviromentSet>()) {
        EnvironmentObjectPattern = env->EnviromentPattern;
    }
    auto layer = [bg](const char* path) -> bk::RectTransform* {
        bk::Transform* t = bg->transform().find(path);
        return t != nullptr ? t->gameObject().getComponent<bk::RectTransform>() : nullptr;
    };
    GroundObject = layer("Canvas_Ground/GroundObject");
    EnvironmentObject = layer("Canvas_Environment/EnvironmentObject");
    BGObject = layer("Canvas_BG/BGObject");
    InstGroundObject.reset();
    InstEnvironmentObject.reset();
    InstBGObject.reset();
}

bk::Routine DungeonScenery::GainGround() {
    struct Layer {
        bk::Ref<bk::RectTransform>* tile;
        float scroll;
        bk::Vec2 from;
    };
    Layer layers[] = {{&GroundObject, scenery::kGroundScroll, {}},
                      {&BGObject, scenery::kBackgroundScroll, {}},
                      {&EnvironmentObject, scenery::kEnvironmentScroll, {}}};
    for (Layer& l : layers) {
        if (bk::RectTransform* r = l.tile->get()) {
            l.from = r->anchoredPosition();
        }
    }
    float t = 0.0f;
    while (t <= dungeon_stage::kPhaseSeconds) {
        const float k = bk::clamp01(t / dungeon_stage::kMotionSeconds);
        for (Layer& l : layers) {
            // The reference is looked up again each frame, because a tile may be destroyed while
            // the routine is suspended.
            if (bk::RectTransform* r = l.tile->get()) {
                r->setAnchoredPosition({bk::lerp(l.from.x, l.from.x - l.scroll, k), l.from.y});
            }
        }
        t += bk::Time::deltaTime();
        co_await bk::nextFrame();
    }
    scenery::chainTile(GroundObject, InstGroundObject, nullptr, false);
    // A new decoration tile is drawn from the set's patterns, each chaining anew.
    const bk::GameObject* pattern = nullptr;
    // The same test as in chainTile, so a pattern is drawn only when a tile will be made. With no
    // patterns the pointer stays null and the current tile is copied instead.
    if (EnvironmentObject && EnvironmentObject->anchoredPosition().x <= 0.0f &&
        !EnvironmentObjectPattern.empty()) {
        const int i = bk::Random::range(0, static_cast<int>(EnvironmentObjectPattern.size()));
        pattern = EnvironmentObjectPattern[static_cast<size_t>(i)].get();
    }
    scenery::chainTile(EnvironmentObject, InstEnvironmentObject, pattern, true);
    scenery::chainTile(BGObject, InstBGObject, nullptr, false);
}

// ---- decorations ----

EnviromentCtrl::EnviromentCtrl() {
    onMessage("Setting", &EnviromentCtrl::Setting);
}

void EnviromentCtrl::awake() {
    _myImage = getComponent<bk::Image>();
}

void EnviromentCtrl::start() {
    Setting();
}

void EnviromentCtrl::Setting() {
    _myDungeonCtrl = bk::findObjectOfType<DungeonCtrl>();
    bk::Image* img = _myImage.get();
    if (img == nullptr) {
        return;
    }
    img->setEnabled(false);
    const float u = bk::Random::value();
    // Areas count from 1 here: _currentAreaNum 0 is area 1, which also stands in when no
    // controller is found.
    const int area = _myDungeonCtrl ? _myDungeonCtrl->_currentAreaNum + 1 : 1;
    // A higher _activateRate makes the image rarer: at 70, a roll of 0.75 shows it and 0.65 hides
    // it. With _activateArea 2 it stays hidden in area 1 whatever the roll.
    img->setEnabled(100.0f * u >= _activateRate && area >= _activateArea);
}
