/*
 * Places the one popup all rooms share beside the tapped room, opens that room's shop from it and
 * switches the music to match. The room lays the popup out before it is placed, because placement
 * measures the window's active parts and its width. The enter button then works on the shop window
 * the room handed over, and asks the music switch for the shop theme; the cancel message asks for
 * the hub theme again.
 */
#include "game/mansion/popup.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/io/prefs.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/bgm_manager.h"
#include "game/foundation/data_key.h"
#include "game/foundation/singleton_lookup.h"
#include "game/mansion/floor_rules.h"
#include "game/shops/product_window.h"
#include "game/shops/shop_windows.h"

// _instance is static and outlives a scene, so the hook empties it and Instance() starts afresh
// after an engine reset.
struct MansionBGMFaderReset {
    MansionBGMFaderReset() {
        bk::Engine::addResetHook([] { MansionBGMFader::_instance.reset(); });
    }
};
static MansionBGMFaderReset mansionBGMFaderReset;

void MansionEnterMover::moveEnterWindow(bk::GameObject& room) {
    bk::GameObject* layer = _enterManager.get();
    bk::GameObject* window = _enterWindow.get();
    if (layer == nullptr || window == nullptr) {
        return;
    }
    layer->setActive(true);
    // Over the room, then back in the layer at the same place on screen.
    bk::Transform& w = window->transform();
    w.setParent(&room.transform(), false);
    w.localPosition = {0.0f, 100.0f, 0.0f};
    w.setParent(&layer->transform(), true);

    bk::Transform* arrow = _enterArrow ? &_enterArrow->transform() : nullptr;
    if (arrow != nullptr) {
        // The last call may have slid the arrow sideways, and the clamp below starts from this
        // value.
        arrow->localPosition.x = 0.0f;
    }
    // A room near the top of the screen: the window would reach under the status display, so
    // it opens below the room instead, the arrow above it pointing up.
    if (arrow != nullptr && !_arrowPlaced) {
        // Read once, before the first flip, because opening below the room overwrites the arrow's
        // y.
        _arrowY = arrow->localPosition.y;
        _arrowPlaced = true;
    }
    float top = 0.0f;  // the window's upper edge over its centre
    for (int i = 0; i < w.childCount(); ++i) {
        bk::GameObject& part = w.child(i)->gameObject();
        if (part.activeSelf() && &part != _enterArrow.get()) {
            const bk::RectTransform& r = bk::rectOf(part);
            top = std::max(top, r.anchoredPosition().y + r.height() / 2.0f);
        }
    }
    const float roomY = w.localPosition.y - 100.0f;
    const bool below = w.localPosition.y + top > kStatusFootY;
    if (below) {
        // For a room at y 200 and a top of 119.5, 300 + 119.5 passes 248, so the window goes to
        // 200 - 48 - 28 - 119.5 = 4.5. Its upper edge is then at 124 and the room's lower edge at
        // 152, with the arrow midway at 138.
        w.localPosition.y = roomY - kRoomHalfHeight - kArrowGap - top;
    }
    if (arrow != nullptr) {
        // Both values are set on each call, since the same arrow may still be flipped from the
        // last room.
        arrow->localPosition.y = below ? top + kArrowGap / 2.0f : _arrowY;
        arrow->localScale.y = below ? -1.0f : 1.0f;
    }
    const float width = _windowImage ? bk::rectOf(_windowImage->gameObject()).width() : 336.0f;
    const floor_rules::PopupPlace p = floor_rules::clampPopup(
        w.localPosition.x, arrow != nullptr ? arrow->localPosition.x : 0.0f, width);
    w.localPosition.x = p.windowX;
    if (arrow != nullptr) {
        arrow->localPosition.x = p.arrowX;
    }
}

void MansionEnterMover::remapRefs(const bk::RefRemap& remap) {
    remap(_enterManager);
    remap(_enterWindow);
    remap(_enterArrow);
    remap(_windowImage);
}

MansionEnterButton::MansionEnterButton() {
    onMessage("clickEnterButton", &MansionEnterButton::clickEnterButton);
}

void MansionEnterButton::awake() {
    _visibleButton = gameObject().getComponent<VisibleGameObject>();
}

// A house hands over no window, so the popup and the music stay as they are.
void MansionEnterButton::clickEnterButton() {
    bk::GameObject* window = _shopWindow.get();
    if (window == nullptr) {
        return;
    }
    // The room set its level on the window's settings when it was tapped.
    const ProductWindowInfo* info = window->getComponent<ProductWindowInfo>();
    shop_windows::open(*window, info != nullptr ? info->Level() : 0);
    if (VisibleGameObject* v = _visibleButton.get()) {
        v->changeVisible();
    }
    if (MansionBGMFader* fader = MansionBGMFader::Instance()) {
        fader->changeBGM("shop");
    }
}

void MansionEnterButton::remapRefs(const bk::RefRemap& remap) {
    remap(_shopWindow);
    remap(_visibleButton);
}

MansionBGMFader* MansionBGMFader::Instance() {
    return foundation::findInstance(_instance, "MansionBGMFader");
}

void MansionBGMFader::start() {
    changeBGM("mansion");
}

void MansionBGMFader::changeBGM(const std::string& place) {
    BGMManager* music = BGMManager::InstanceBGMManager();
    if (music == nullptr) {
        return;
    }
    // A setting that was never saved reads as 0, which is sound off. No theme is started then, so
    // after sound is switched on this has to be called again to raise the volume and start one.
    if (bk::Prefs::getInt(DataKey::DATAKEY_INT_SOUND, 0) == 0) {
        music->SetMasterVolume(-80.0f);
        return;
    }
    music->SetMasterVolume(0.0f);
    if (place == "mansion") {
        music->PlayBGM(_mansionBGM, 0.0f, true);
    } else if (place == "shop") {
        music->PlayBGM(_shopBGM, 0.0f, true);
    }
}

MansionShopBGMCancel::MansionShopBGMCancel() {
    onMessage("cancelShopBGM", &MansionShopBGMCancel::cancelShopBGM);
}

void MansionShopBGMCancel::cancelShopBGM() {
    if (MansionBGMFader* fader = MansionBGMFader::Instance()) {
        fader->changeBGM("mansion");
    }
}
