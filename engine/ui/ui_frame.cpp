/*
 * Lays out the interface and turns the scene into one ordered draw list. Layout runs in two passes
 * per tree: heights are fitted from the leaves up, then rectangles and rows are placed from the
 * root down. buildFrame performs the layout, then draws world items once per camera, then the
 * canvases, then the overlays, so later layers cover earlier ones. World sprites and custom
 * drawers that sit under a canvas are left out of the camera pass.
 */
#include "engine/ui/ui_frame.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "engine/world/fast_cast.h"
#include "engine/world/screen.h"
#include "engine/world/sprite_renderer.h"

namespace bk {

namespace {
// Children are fitted before their parent, since a parent's preferred height can depend on rows
// that are themselves fitted. Inactive and destroyed children are skipped with their whole
// subtree.
void fitHeights(GameObject& g) {
    const Transform& t = g.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& ch = t.child(i)->gameObject();
        if (ch.activeSelf() && !ch.destroyed()) {
            fitHeights(ch);
        }
    }
    if (auto* v = findComponent<VerticalLayoutGroup>(g); v != nullptr && v->enabled()) {
        if (v->fitHeightToRows) {
            RectTransform& rt = rectOf(g);
            float h = v->preferredHeight();
            if (rt.height() != h) {
                rt.setHeight(h);
            }
        }
    }
}

// Parents go first: a child's rectangle is laid out against its parent's, so the parent's must be
// final before the child is synced. Rows are positioned before descending for the same reason.
void place(GameObject& g) {
    if (auto* rt = findComponent<RectTransform>(g)) {
        rt->sync();
    }
    if (auto* v = findComponent<VerticalLayoutGroup>(g); v != nullptr && v->enabled()) {
        v->layoutRows();
    }
    const Transform& t = g.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& ch = t.child(i)->gameObject();
        if (ch.activeSelf() && !ch.destroyed()) {
            place(ch);
        }
    }
}

void drawTree(GameObject& g, DrawList& list, DrawContext& ctx) {
    if (!g.activeSelf() || g.destroyed()) {
        return;
    }
    for (const auto& c : g.components()) {
        if (!c || c->destroyed() || !c->enabled()) {
            continue;
        }
        if (auto* gr = componentAs<Graphic>(c.get())) {
            // A component that is both a Graphic and a CustomDrawer is drawn once, as a Graphic.
            gr->drawGraphic(list);
        } else if (auto* cd = componentAs<CustomDrawer>(c.get())) {
            cd->draw(ctx);
        }
    }
    bool masked = false;
    // The clip is pushed after the object's own components have drawn, so the mask limits its
    // children but not the object itself.
    if (auto* m = findComponent<RectMask>(g); m != nullptr && m->enabled()) {
        list.pushClip(rectOf(g).worldBounds());
        masked = true;
    }
    const Transform& t = g.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        drawTree(t.child(i)->gameObject(), list, ctx);
    }
    // Uses the remembered flag so that each push has exactly one pop, even if drawing a child
    // changed the mask's enabled state.
    if (masked) {
        list.popClip();
    }
}

// One drawable in the world pass; exactly one of the two pointers is set.
struct WorldItem {
    int order;
    SpriteRenderer* sprite;
    CustomDrawer* custom;
};
}  // namespace

void Ui::install() {
    static bool installed = false;
    // The hooks are added to the engine on each call, so a second pass would process input twice
    // per frame.
    if (installed) {
        return;
    }
    installed = true;
    Engine::addFrameHook(FramePhase::Input, [] { EventSystem::processInput(); });
    Engine::addResetHook([] { EventSystem::reset(); });
}

void Ui::layout() {
    for (Canvas* c : Canvas::rootCanvases()) {
        c->fitToScreen();
        fitHeights(c->gameObject());
        place(c->gameObject());
    }
}

void Ui::layoutTreeOf(GameObject& object) {
    GameObject* top = &object;
    // Climbs to the topmost ancestor, because sizes depend on parents all the way up. This needs
    // no root canvas list, and a tree without a canvas is still fitted and placed.
    for (Transform* t = object.transform().parent(); t != nullptr; t = t->parent()) {
        top = &t->gameObject();
    }
    if (auto* c = top->getComponent<Canvas>()) {
        c->fitToScreen();
    }
    fitHeights(*top);
    place(*top);
}

void Ui::buildFrame(DrawList& list) {
    layout();
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    // Clears the full screen first, so areas outside every camera's viewport, such as letterbox
    // bars, stay black.
    list.clear({0.0f, 0.0f, w, h}, Color::black());

    std::vector<WorldItem> items;
    Engine::forEachLiveComponent([&](Component* c) {
        if (!c->enabled()) {
            return;
        }
        auto* sr = componentAs<SpriteRenderer>(c);
        auto* cd = sr == nullptr ? componentAs<CustomDrawer>(c) : nullptr;
        if (sr == nullptr && cd == nullptr) {
            return;
        }
        if (c->gameObject().getComponentInParent<Canvas>() != nullptr) {
            return;
        }
        items.push_back({sr != nullptr ? sr->sortingOrder : cd->sortingOrder(), sr, cd});
    });
    // The stable sort keeps items of equal order in the sequence they were visited, so overlapping
    // sprites do not swap from frame to frame through the sort itself.
    std::stable_sort(items.begin(), items.end(),
                     [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });
    for (Camera* cam : Camera::allCameras()) {
        Rect pr = cam->pixelRect();
        list.clear(pr, cam->backgroundColor);
        // Sprites reaching past the camera's viewport are cut off instead of spilling into the
        // bars or another camera's area.
        list.pushClip(pr);
        float ppu = cam->pixelsPerUnit();
        DrawContext ctx{list,
                        [cam](Vec2 p) {
                            Vec3 s = cam->worldToScreenPoint({p.x, p.y, 0.0f});
                            return Vec2{s.x, s.y};
                        },
                        ppu};
        for (const WorldItem& it : items) {
            if (it.sprite != nullptr) {
                SpriteRenderer* sr = it.sprite;
                if (!sr->sprite || sr->color.a <= 0.0f) {
                    continue;
                }
                Vec2 c = sr->worldCenter();
                Vec3 sc = cam->worldToScreenPoint({c.x, c.y, 0.0f});
                Vec2 size = sr->worldSize();
                // World sizes become pixels through ppu: at 108 pixels per unit, a sprite 2 units
                // wide is drawn 216 pixels wide.
                list.quad(sr->sprite, {sc.x, sc.y}, {size.x * ppu, size.y * ppu},
                          sr->transform().rotation(), sr->color);
            } else {
                it.custom->draw(ctx);
            }
        }
        list.popClip();
    }

    // Canvas objects already have their world positions in screen pixels, so points pass through
    // unchanged at a scale of 1.
    DrawContext uiCtx{list, [](Vec2 p) { return p; }, 1.0f};
    for (Canvas* c : Canvas::rootCanvases()) {
        drawTree(c->gameObject(), list, uiCtx);
    }
    Overlays::drawAll(list);
}

std::optional<Vec2> Ui::screenCenterOf(const GameObject& object) {
    // Positions are read below, so pending layout changes have to be applied first.
    layout();
    if (auto* rt = object.getComponent<RectTransform>()) {
        // A rectangle outside any canvas is not in screen pixels, so it falls through to the
        // camera conversions.
        if (object.getComponentInParent<Canvas>() != nullptr) {
            return rt->worldCenter();
        }
    }
    Camera* cam = Camera::main();
    if (auto* sr = object.getComponent<SpriteRenderer>(); sr != nullptr && cam != nullptr) {
        Vec2 c = sr->worldCenter();
        Vec3 s = cam->worldToScreenPoint({c.x, c.y, 0.0f});
        return Vec2{s.x, s.y};
    }
    if (cam != nullptr) {
        Vec3 s = cam->worldToScreenPoint(object.transform().position());
        return Vec2{s.x, s.y};
    }
    return std::nullopt;
}

}  // namespace bk
