/*
 * Builds widgets in code: a helper creates a game object, gives it components and returns the part
 * the caller goes on with. The helpers stack up: button() starts from image() and adds its caption
 * with text(), image() and text() both start from rect(), and shade() starts from stretched(), so
 * a change to rect() moves nearly every widget. No state is kept between calls.
 */
#include "game/foundation/ui_build.h"

#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "game/foundation/init_game.h"
#include "game/text/localizer.h"

namespace ui_build {

std::string tr(std::string_view key, std::string_view fallback) {
    return Localizer::Translate(key, fallback);
}

VisibleGameObject* switcher(bk::GameObject& on, std::vector<bk::GameObject*> show,
                            std::vector<bk::GameObject*> hide) {
    auto* v = on.addComponent<VisibleGameObject>();
    for (bk::GameObject* g : show) {
        v->addVisibleObject(g);
    }
    for (bk::GameObject* g : hide) {
        v->addDisableObject(g);
    }
    return v;
}

VisibleGameObject* switcher(bk::Button* b, std::vector<bk::GameObject*> show,
                            std::vector<bk::GameObject*> hide) {
    VisibleGameObject* v = switcher(b->gameObject(), std::move(show), std::move(hide));
    // The click reaches the method through this string, so a rename of changeVisible has to be
    // repeated here; the compiler will not notice a mismatch.
    b->onClick.bindMessage(v, "changeVisible");
    return v;
}

bk::GameObject* canvas(const std::string& name, int sortingOrder, bk::Transform* parent) {
    auto* go = bk::GameObject::create(name, parent);
    bk::rectOf(*go);
    go->addComponent<bk::Canvas>()->sortingOrder = sortingOrder;
    return go;
}

bk::GameObject* rect(bk::GameObject& parent, const std::string& name, bk::Vec2 anchor, bk::Vec2 pos,
                     bk::Vec2 size) {
    auto* go = bk::GameObject::create(name, &parent.transform());
    bk::RectTransform& r = bk::rectOf(*go);
    // Both anchors sit on one point, so the size delta is the widget's full size and does not grow
    // with the parent.
    r.setAnchors(anchor, anchor);
    r.setSizeDelta(size);
    r.setAnchoredPosition(pos);
    return go;
}

bk::GameObject* stretched(bk::GameObject& parent, const std::string& name) {
    auto* go = bk::GameObject::create(name, &parent.transform());
    bk::rectOf(*go).stretchToParent();
    return go;
}

bk::GameObject* shade(bk::GameObject& parent, const std::string& name, float alpha) {
    bk::GameObject* g = stretched(parent, name);
    auto* img = g->addComponent<bk::Image>();
    img->color = bk::Color{0.0f, 0.0f, 0.0f, alpha};
    // The shade has no sprite and works as a plain colour; being a raycast target is what makes it
    // stop taps, even at a low alpha.
    img->raycastTarget = true;
    return g;
}

bk::Image* image(bk::GameObject& parent, const std::string& name, const std::string& sprite,
                 bk::Vec2 anchor, bk::Vec2 pos, bk::Vec2 size) {
    auto* img = rect(parent, name, anchor, pos, size)->addComponent<bk::Image>();
    if (!sprite.empty()) {
        img->setSprite(sprite);
    }
    // Off for plain pictures, so that one lying over a button does not swallow its taps.
    img->raycastTarget = false;
    return img;
}

bk::Text* text(bk::GameObject& parent, const std::string& name, const std::string& value,
               int fontSize, bk::Color color, bk::TextAnchor alignment, bk::Vec2 anchor,
               bk::Vec2 pos, bk::Vec2 size) {
    auto* t = rect(parent, name, anchor, pos, size)->addComponent<bk::Text>();
    t->setText(value);
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = alignment;
    t->wrap = false;
    t->raycastTarget = false;
    return t;
}

bk::Button* button(bk::GameObject& parent, const std::string& name, const std::string& sprite,
                   bk::Vec2 anchor, bk::Vec2 pos, bk::Vec2 size, const std::string& label,
                   int fontSize) {
    bk::Image* img = image(parent, name, sprite, anchor, pos, size);
    // Undoes what image() has just set: without a raycast target the button would get no clicks.
    img->raycastTarget = true;
    auto* b = img->gameObject().addComponent<bk::Button>();
    // The caption is a child of the button's image and takes no taps itself, so a tap on the words
    // still lands on the button. With an empty label there is no "Label" child to look up later.
    if (!label.empty()) {
        text(img->gameObject(), "Label", label, fontSize, bk::Color::white(),
             bk::TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0.0f, 3.0f}, size);
    }
    return b;
}

bk::GameObject* mainCamera(bk::Color background) {
    auto* go = bk::GameObject::create("Main Camera");
    go->setTag("MainCamera");
    go->addComponent<bk::Camera>()->backgroundColor = background;
    go->addComponent<CameraAspect>();
    return go;
}

bk::GameObject* eventSystem() {
    auto* go = bk::GameObject::create("EventSystem");
    go->addComponent<bk::EventSystem>();
    return go;
}

}  // namespace ui_build
