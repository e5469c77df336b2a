/*
 * Chooses between the title and the top menu when the scene starts, based on a stored flag. The
 * first visit shows the title through TitleVisibleChanger and sets the flag; later visits go
 * straight to the delayed top menu. The start button switches the title's objects off again, and
 * the top menu reaches its delay from there through the CheckActiveTopMenus message.
 */
#include "game/mansion/menus/title_menu.h"

#include "engine/core/time.h"
#include "engine/io/prefs.h"
#include "game/foundation/data_key.h"
#include "game/foundation/mansion_service_seam.h"

TitleVisibleChanger::TitleVisibleChanger() {
    registerMessage("changeVisibleInTitle", [](bk::Component& c, const bk::MessageArg& a) {
        static_cast<TitleVisibleChanger&>(c).changeVisibleInTitle(a.asBool());
    });
}

void TitleVisibleChanger::changeVisibleInTitle(bool visible) {
    // Both lists skip references whose object is gone, so a destroyed entry does not stop the rest
    // from switching.
    for (auto& g : _titleViewList) {
        if (g) {
            g->setActive(visible);
        }
    }
    for (auto& g : _nonTitleViewList) {
        if (g) {
            g->setActive(!visible);
        }
    }
}

void TitleVisibleChanger::remapRefs(const bk::RefRemap& remap) {
    remap(_titleViewList);
    remap(_nonTitleViewList);
}

TitleViewer::TitleViewer() {
    onRoutine("showTopMenu", &TitleViewer::showTopMenu);
    onMessage("CheckActiveTopMenus", &TitleViewer::CheckActiveTopMenus);
}

void TitleViewer::start() {
    // Hidden on both paths, since showTopMenu is what brings it back.
    if (bk::GameObject* top = topMenuObjects.get()) {
        top->setActive(false);
    }
    if (bk::Prefs::getInt(DataKey::DATAKEY_INT_VIEW_TITLE, 0) != 0) {
        startRoutine("showTopMenu");
        return;
    }
    if (TitleVisibleChanger* t = _titleVisible.get()) {
        t->changeVisibleInTitle(true);
    }
    // Written at once: a crash before leaving the title does not show it again.
    bk::Prefs::setInt(DataKey::DATAKEY_INT_VIEW_TITLE, 1);
    bk::Prefs::flush();
}

void TitleViewer::CheckActiveTopMenus() {
    startRoutine("showTopMenu");
}

bk::Routine TitleViewer::showTopMenu() {
    co_await bk::seconds(2.0f);
    if (bk::GameObject* top = topMenuObjects.get()) {
        top->setActive(true);
    }
    co_await bk::nextFrame();
}

void TitleViewer::remapRefs(const bk::RefRemap& remap) {
    remap(_titleVisible);
    remap(topMenuObjects);
}

TitleStartButton::TitleStartButton() {
    onMessage("clickTitleStartButton", &TitleStartButton::clickTitleStartButton);
}

void TitleStartButton::clickTitleStartButton() {
    if (TitleVisibleChanger* t = _titleVisible.get()) {
        t->changeVisibleInTitle(false);
    }
}

void TitleStartButton::update() {
    // The timer counts up to half a second, then applies _viewState and flips it. Starting from
    // true, the image is set shown at 0.5 s, hidden at 1.0 s and shown at 1.5 s.
    _spendTime += bk::Time::deltaTime();
    if (_spendTime >= 0.5f) {
        if (bk::Graphic* g = _image.get()) {
            g->setEnabled(_viewState);
        }
        _viewState = !_viewState;
        // Restarts from zero, not from the remainder: a frame landing at 0.52 s drops the 0.02 s.
        _spendTime = 0.0f;
    }
}

void TitleStartButton::remapRefs(const bk::RefRemap& remap) {
    remap(_titleVisible);
    remap(_image);
}

void TopMenuButtons::onEnable() {
    // Looked up by name at each enabling, so a change in the advert state takes effect the next
    // time the menu shows. A missing child is skipped.
    if (bk::Transform* t = transform().find("DonateButton")) {
        t->gameObject().setActive(!MansionServiceSeam::Instance().IsAdRemoved());
    }
    if (bk::Transform* t = transform().find("DebugMenuButton")) {
        t->gameObject().setActive(false);
    }
}
