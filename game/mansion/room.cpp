/*
 * Prepares the shared popup for whichever room was tapped, and keeps a floor's vacancy objects in
 * step with the rooms standing on it. A tap runs enterRoom(), which hands the room's shop window
 * to the enter button, switches the popup between its house and shop layouts, writes the name and
 * only then has the popup placed. Since all rooms share that popup, each step overwrites what the
 * last room left there.
 */
#include "game/mansion/room.h"

#include <array>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "game/mansion/floor_rules.h"
#include "game/mansion/popup.h"
#include "game/shops/product_window.h"
#include "game/text/localizer.h"

namespace {

void show(const bk::Ref<bk::GameObject>& g, bool on) {
    if (bk::GameObject* o = g.get()) {
        o->setActive(on);
    }
}

void place(bk::GameObject* g, bk::Vec2 pos) {
    if (g != nullptr) {
        bk::rectOf(*g).setAnchoredPosition(pos);
    }
}

void layout(bk::GameObject* g, bk::Vec2 pos, bk::Vec2 size) {
    if (g != nullptr) {
        bk::RectTransform& r = bk::rectOf(*g);
        r.setSizeDelta(size);
        r.setAnchoredPosition(pos);
    }
}

bk::GameObject* objectOf(const bk::Ref<bk::Image>& image) {
    bk::Image* i = image.get();
    return i != nullptr ? &i->gameObject() : nullptr;
}

}  // namespace

// Null is passed on too: for a room without a shop it clears the window of the room tapped before,
// which the enter button would otherwise still open.
void MansionEnterAccessor::enterMansion(bk::GameObject* window) {
    if (MansionEnterButton* b = _enterButton.get()) {
        b->ShopWindow(window);
    }
}

void MansionEnterAccessor::remapRefs(const bk::RefRemap& remap) {
    remap(_enterButton);
}

// Every other kind, FLOOR included, gets the shop layout.
bool MansionEnterWindowChanger::isHouse(ConstData::ROOM_KIND kind) {
    return kind == ConstData::ROOM_KIND::NORMAL_HOUSE || kind == ConstData::ROOM_KIND::BIG_HOUSE ||
           kind == ConstData::ROOM_KIND::CELEB_HOUSE;
}

void MansionEnterWindowChanger::changeWindow(ConstData::ROOM_KIND kind) {
    // Both layouts set the same parts, so nothing of the other one survives a switch. The image's
    // width matters beyond looks: moveEnterWindow() reads it to decide how far sideways the window
    // may go.
    const bool house = isHouse(kind);
    show(_enterButton, !house);
    show(_timeGauge, house);
    place(_moveButton.get(), house ? bk::Vec2{-54.0f, 0.0f} : bk::Vec2{0.0f, 0.0f});
    place(_levelUpButton.get(), house ? bk::Vec2{54.0f, 0.0f} : bk::Vec2{108.0f, 0.0f});
    layout(objectOf(_windowImage), house ? bk::Vec2{0.0f, 19.0f} : bk::Vec2{0.0f, 0.0f},
           house ? bk::Vec2{231.0f, 130.0f} : bk::Vec2{336.0f, 90.0f});
    // The plate overlaps the window's upper edge slightly. For a house the image ends at 19 + 65 =
    // 84 and the plate starts at 99.5 - 20 = 79.5; for a shop the figures are 45 and 37.5.
    layout(objectOf(_nameWindowImage), house ? bk::Vec2{0.0f, 99.5f} : bk::Vec2{0.0f, 57.5f},
           house ? bk::Vec2{230.0f, 40.0f} : bk::Vec2{336.0f, 40.0f});
    const bk::SpritePtr& window = house ? _houseWindowSprite : _shopWindowSprite;
    if (bk::Image* i = _windowImage.get(); i != nullptr && window) {
        i->sprite = window;
    }
    const bk::SpritePtr& plate = house ? _houseNameSprite : _shopNameSprite;
    if (bk::Image* i = _nameWindowImage.get(); i != nullptr && plate) {
        i->sprite = plate;
    }
}

void MansionEnterWindowChanger::changeNameWindow(const std::string& name, int level) {
    bk::GameObject* plate = objectOf(_nameWindowImage);
    if (plate == nullptr) {
        return;
    }
    bk::Transform* t = plate->transform().find("NameText");
    bk::Text* text = t != nullptr ? t->gameObject().getComponent<bk::Text>() : nullptr;
    if (text == nullptr) {
        return;
    }
    // The name "Cafe" at level 3 shows as "Cafe:Lv3".
    const std::string value = name + ":Lv" + std::to_string(level);
    text->setText(value);
    bk::Log::info("name:" + name + " level:" + std::to_string(level) + " text:" + value);
}

void MansionEnterWindowChanger::remapRefs(const bk::RefRemap& remap) {
    remap(_enterButton);
    remap(_moveButton);
    remap(_levelUpButton);
    remap(_timeGauge);
    remap(_windowImage);
    remap(_nameWindowImage);
}

BaseMansionRoom::BaseMansionRoom() {
    // enterRoom is virtual, so a call through this pointer reaches a house's override and a due
    // house pays instead of opening the popup.
    onMessage("enterRoom", &BaseMansionRoom::enterRoom);
}

void BaseMansionRoom::awake() {
    _mansionEnter = gameObject().getComponent<MansionEnterAccessor>();
    _windowChanger = gameObject().getComponent<MansionEnterWindowChanger>();
    _spendEffectTime = 0.0f;
}

std::string BaseMansionRoom::HouseName() const {
    // A missing tag is only logged; the lookup still goes ahead with _houseName passed along.
    if (_languageNameTag.empty()) {
        bk::Log::error("error " + gameObject().name() + " has no languageNameTag");
    }
    return Localizer::Translate(_languageNameTag, _houseName);
}

void BaseMansionRoom::enterRoom() {
    if (MansionEnterAccessor* enter = _mansionEnter.get()) {
        enter->enterMansion(_shopWindow.get());
    }
    if (MansionEnterWindowChanger* changer = _windowChanger.get()) {
        // Must come before moveEnterWindow(), which measures the active parts and the window's
        // width; the other way round it would place the popup by the last room's layout.
        changer->changeWindow(_kind);
        changer->changeNameWindow(HouseName(), _level);
    }
    if (MansionEnterMover* mover = _enterMover.get()) {
        mover->moveEnterWindow(gameObject());
    }
    if (ProductWindowInfo* info = _shopInfo.get()) {
        // clickEnterButton() reads this level later, when it opens the shop.
        info->setLevel(_level);
    }
    // The level-up and move accessors of the room, when it has them, in that order.
    gameObject().sendMessage("levelUp", &gameObject());
    gameObject().sendMessage("sendRoomObject", &gameObject());
}

void FloorVacancy::updateVacancy() {
    // Worked out afresh from the floor's children on each call, so moved or removed rooms leave no
    // stale slots.
    std::array<bool, ConstData::NUM_FLOOR_ROOM> taken{};
    const bk::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        const bk::GameObject& g = t.child(i)->gameObject();
        const BaseMansionRoom* room = g.getComponent<BaseMansionRoom>();
        // Children that are not rooms, rooms already destroyed but still attached, hidden rooms
        // and the floor itself take no slot.
        if (room == nullptr || g.destroyed() || !g.activeSelf() ||
            room->Kind() == ConstData::ROOM_KIND::FLOOR) {
            continue;
        }
        const int first = floor_rules::slotOfRoomX(g.transform().localPosition.x, room->Width());
        // A room two slots wide starting at slot 2 takes 2 and 3; the second test cuts off
        // whatever would reach past the floor's end.
        for (int s = first; s < first + room->Width() && s < ConstData::NUM_FLOOR_ROOM; ++s) {
            taken[static_cast<size_t>(s)] = true;
        }
    }
    for (size_t s = 0; s < _vacancyList.size() && s < taken.size(); ++s) {
        if (bk::GameObject* v = _vacancyList[s].get();
            v != nullptr && v->activeSelf() == taken[s]) {
            v->setActive(!taken[s]);
        }
    }
}

void BaseMansionRoom::remapRefs(const bk::RefRemap& remap) {
    remap(_shopWindow);
    remap(_enterMover);
    remap(_shopInfo);
    remap(_mansionEnter);
    remap(_windowChanger);
}
