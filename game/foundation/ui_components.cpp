/*
 * Holds small window and effect behaviours that work independently of each other. Some answer
 * messages registered in their constructors, others act in life-cycle calls such as start and
 * onDisable. SetRendererCamera also keeps a scene-change subscription, taken in awake and released
 * in onDestroy, because its canvas can outlive the camera it was bound to.
 */
#include "game/foundation/ui_components.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"

VisibleGameObject::VisibleGameObject() {
    onMessage("changeVisible", &VisibleGameObject::changeVisible);
}

void VisibleGameObject::changeVisible() {
    for (const auto& o : _visibleList) {
        if (bk::GameObject* g = o.get()) {
            g->setActive(true);
        }
    }
    // Runs second, so an object that is in both lists ends up hidden.
    for (const auto& o : _disableList) {
        if (bk::GameObject* g = o.get()) {
            g->setActive(false);
        }
    }
}

void VisibleGameObject::remapRefs(const bk::RefRemap& remap) {
    remap(_visibleList);
    remap(_disableList);
}

void TextColorChanger::changeColor(bk::Text* text, const std::string& colorName) {
    if (text == nullptr) {
        return;
    }
    if (colorName == "White") {
        text->color = bk::Color::white();
    } else if (colorName == "Red") {
        text->color = bk::Color::red();
    }
}

void SelfDeactivater::start() {
    gameObject().setActive(false);
}

DestroyRoot::DestroyRoot() {
    onMessage("DestroyRootObject", &DestroyRoot::DestroyRootObject);
}

void DestroyRoot::DestroyRootObject() {
    bk::destroy(&transform().root()->gameObject());
}

void WindowContentDelete::onDisable() {
    bk::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        bk::destroy(&t.child(i)->gameObject());
    }
}

void SetRendererCamera::awake() {
    // The callback holds a Ref instead of a raw pointer, so it can find out that the component is
    // gone and do nothing.
    sceneChangedId_ = bk::SceneManager::addActiveSceneChanged(
        [ref = bk::Ref<SetRendererCamera>(this)](const std::string&, const std::string&) {
            if (SetRendererCamera* self = ref.get()) {
                self->bindCamera();
            }
        });
}

void SetRendererCamera::start() {
    // Covers the scene that is already active, for which no change event need follow awake.
    bindCamera();
}

void SetRendererCamera::onDestroy() {
    // An id of 0 means not subscribed; resetting it keeps a repeated call from removing the
    // subscription twice.
    if (sceneChangedId_ != 0) {
        bk::SceneManager::removeActiveSceneChanged(sceneChangedId_);
        sceneChangedId_ = 0;
    }
}

void SetRendererCamera::bindCamera() {
    // The pointer is one merged pointer already, so there is no multi-touch to switch off.
    if (auto* canvas = getComponent<bk::Canvas>()) {
        canvas->worldCamera = bk::Camera::main();
    }
}
