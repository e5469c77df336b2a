/*
 * Turns the frame's queued pointer events into clicks and scroll drags. processInput takes the
 * queue, brings the layout up to date and hands each event in order to pointerDown, pointerMove or
 * pointerUp, which share the one press kept in state(). The press picks its candidate control and
 * scroll view through raycastAll, a move past the threshold turns it into a drag, and the release
 * either ends that drag or clicks. cancelPress is the common way out of a press.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_frame.h"

namespace bk {

namespace {
// Objects are held through Ref and looked up again at each use, with a null test, because a press
// spans frames in which its targets may go away.
struct InputState {
    bool enabled = true;
    float dragThreshold = 10.0f;
    std::vector<Ref<EventSystem>> systems;
    Ref<GameObject> selected;
    // The press in progress.
    bool pressing = false;
    bool dragging = false;
    Vec2 pressPosition;
    Ref<Selectable> pressHandler;
    Ref<ScrollRect> dragHandler;
    bool releaseEndedDrag = false;  // this frame
};
InputState& state() {
    static InputState s;
    return s;
}

// The masks around the object being visited. A point must lie in every one of them; with no masks
// every point passes.
struct Clip {
    std::vector<Rect> rects;
    bool contains(Vec2 p) const {
        for (const Rect& r : rects) {
            if (!r.contains(p)) {
                return false;
            }
        }
        return true;
    }
};

// Walks depth first, parent before children and siblings in order, so later entries in `out` lie
// above earlier ones. An inactive object prunes its whole subtree. Hits under a nested canvas are
// still reported with the root canvas the walk began from.
void collectHits(GameObject& g, Canvas* canvas, Vec2 p, Clip& clip,
                 std::vector<RaycastResult>& out) {
    if (!g.activeSelf() || g.destroyed()) {
        return;
    }
    bool inside = clip.contains(p);
    if (inside) {
        for (const auto& c : g.components()) {
            auto* gr = dynamic_cast<Graphic*>(c.get());
            if (gr == nullptr || gr->destroyed() || !gr->enabled() || !gr->raycastTarget) {
                continue;
            }
            if (gr->rectTransform().containsWorldPoint(p)) {
                out.push_back({&g, gr, canvas});
            }
        }
    }
    // The mask is pushed after the object's own graphics were tested, so it clips only
    // descendants. It must be popped before returning, or it would clip the following siblings
    // too.
    bool masked = false;
    if (auto* m = g.getComponent<RectMask>(); m != nullptr && m->enabled()) {
        clip.rects.push_back(rectOf(g).worldBounds());
        masked = true;
    }
    const Transform& t = g.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        collectHits(t.child(i)->gameObject(), canvas, p, clip, out);
    }
    if (masked) {
        clip.rects.pop_back();
    }
}

// Searches the object itself first, then its ancestors. A disabled component does not end the
// search; the climb goes on past it.
template <class T>
T* findUp(GameObject* g) {
    for (GameObject* o = g; o != nullptr;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
        for (T* c : o->getComponents<T>()) {
            if (c->isActiveAndEnabled()) {
                return c;
            }
        }
    }
    return nullptr;
}

// Safe to call with no press in progress. The scroll view hears endDrag only if a drag had begun,
// and this must happen before its reference is reset.
void cancelPress() {
    auto& s = state();
    if (s.dragging) {
        if (ScrollRect* d = s.dragHandler.get()) {
            d->endDrag();
        }
    }
    s.pressing = false;
    s.dragging = false;
    s.pressHandler.reset();
    s.dragHandler.reset();
}

// A press over empty space still counts as in progress, but with no handlers, so its moves and
// release have no effect.
void pointerDown(Vec2 p) {
    auto& s = state();
    cancelPress();
    s.pressing = true;
    s.pressPosition = p;
    auto hits = EventSystem::raycastAll(p);
    if (hits.empty()) {
        return;
    }
    GameObject* top = hits.front().gameObject;
    s.pressHandler = findUp<Selectable>(top);
    s.dragHandler = findUp<ScrollRect>(top);
    // Through graphics that lend their drags, down to the first that does not.
    for (size_t i = 0; !s.dragHandler && i + 1 < hits.size(); ++i) {
        // Each step needs hit i to lend its drags before hit i + 1 is tried. With an overlay above
        // a list row, the overlay at 0 lets the search start from the row at 1. The click
        // candidate stays the one found from the top hit.
        if (hits[i].graphic == nullptr || !hits[i].graphic->passDragThrough) {
            break;
        }
        s.dragHandler = findUp<ScrollRect>(hits[i + 1].gameObject);
    }
}

void pointerMove(Vec2 p) {
    auto& s = state();
    if (!s.pressing) {
        return;
    }
    if (!s.dragging) {
        ScrollRect* d = s.dragHandler.get();
        Vec2 delta = p - s.pressPosition;
        // The distance is measured from the press point, not the previous move, so slow movement
        // adds up. At a threshold of 10, an offset of (6, 8) has length 10 and starts the drag,
        // while (6, 7), about 9.2, does not.
        if (d == nullptr || std::hypot(delta.x, delta.y) < s.dragThreshold) {
            return;
        }
        // A drag takes over the press: the control under it will not be clicked.
        s.dragging = true;
        s.pressHandler.reset();
        // Starting at the press point and then dragging to `p` gives the view the full
        // displacement, including the part spent reaching the threshold.
        d->beginDrag(s.pressPosition);
    }
    if (ScrollRect* d = s.dragHandler.get()) {
        d->drag(p);
    }
}

void pointerUp(Vec2 p) {
    auto& s = state();
    if (!s.pressing) {
        return;
    }
    if (s.dragging) {
        if (ScrollRect* d = s.dragHandler.get()) {
            // The release may be at a new position, so it is applied as a last drag before
            // cancelPress ends the drag.
            d->drag(p);
        }
        cancelPress();
        s.releaseEndedDrag = true;
        return;
    }
    // Copied first because cancelPress resets the stored reference. The press is cleared before
    // the click runs, so a handler that switches input off or resets the system finds no press
    // left to cancel.
    Ref<Selectable> pressed = s.pressHandler;
    cancelPress();
    Selectable* handler = pressed.get();
    if (handler == nullptr) {
        return;
    }
    auto hits = EventSystem::raycastAll(p);
    if (hits.empty()) {
        return;
    }
    // The control is looked up afresh at the release point, so sliding off it or having something
    // appear above it prevents the click. Interactability is judged now, not at the press.
    if (findUp<Selectable>(hits.front().gameObject) == handler && handler->isInteractable()) {
        handler->pointerClick();
    }
}
}  // namespace

void EventSystem::awake() {
    Ui::install();
}

void EventSystem::onEnable() {
    auto& list = state().systems;
    // Dropping dead references and this component's old entry before appending keeps the list free
    // of duplicates and puts the latest enabled last, where current() begins its search.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const Ref<EventSystem>& r) { return !r || r.get() == this; }),
               list.end());
    list.emplace_back(this);
}

void EventSystem::onDisable() {
    auto& list = state().systems;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const Ref<EventSystem>& r) { return !r || r.get() == this; }),
               list.end());
}

EventSystem* EventSystem::current() {
    auto& list = state().systems;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (EventSystem* e = it->get(); e != nullptr && e->isActiveAndEnabled()) {
            return e;
        }
    }
    return nullptr;
}

bool EventSystem::inputEnabled() {
    return state().enabled;
}

void EventSystem::setInputEnabled(bool on) {
    state().enabled = on;
    if (!on) {
        cancelPress();
    }
}

std::vector<RaycastResult> EventSystem::raycastAll(Vec2 screen) {
    std::vector<RaycastResult> out;
    for (Canvas* c : Canvas::rootCanvases()) {
        Clip clip;
        collectHits(c->gameObject(), c, screen, clip, out);
    }
    // Canvases and their graphics were collected bottom to top, so one reversal orders both. If
    // canvas A yields a1, a2 and a later canvas B yields b1, the result is b1, a2, a1.
    std::reverse(out.begin(), out.end());
    return out;
}

GameObject* EventSystem::currentSelectedGameObject() {
    GameObject* g = state().selected.get();
    return (g != nullptr && !g->destroyed()) ? g : nullptr;
}

void EventSystem::setSelectedGameObject(GameObject* object) {
    state().selected = object;
}

float EventSystem::dragThreshold() {
    return state().dragThreshold;
}

void EventSystem::setDragThreshold(float pixels) {
    state().dragThreshold = pixels;
}

bool EventSystem::releaseEndedDrag() {
    return state().releaseEndedDrag;
}

void EventSystem::processInput() {
    // Cleared before the early return, so the flag lasts one input step even when no new events
    // arrive.
    state().releaseEndedDrag = false;
    // The queue is taken even while input is off; those events are discarded below rather than
    // replayed once input returns.
    auto events = Pointer::beginFrame();
    if (events.empty()) {
        return;  // nothing to ray-cast: the frame's own layout pass comes before drawing
    }
    // Hit tests read world rectangles, so changes made since the last layout must be applied
    // before the first event.
    Ui::layout();
    for (const auto& e : events) {
        // A handler may switch input off: the rest of this frame's events are dropped.
        if (!state().enabled) {
            cancelPress();
            break;
        }
        switch (e.type) {
            case PointerEvent::Type::Down:
                pointerDown(e.position);
                break;
            case PointerEvent::Type::Move:
                pointerMove(e.position);
                break;
            case PointerEvent::Type::Up:
                pointerUp(e.position);
                break;
        }
    }
}

void EventSystem::reset() {
    auto& s = state();
    // Runs while the drag handler is still referenced, so a scroll view in mid-drag is told that
    // it ended.
    cancelPress();
    s.enabled = true;
    s.dragThreshold = 10.0f;
    s.releaseEndedDrag = false;
    s.systems.clear();
    s.selected.reset();
    Pointer::reset();
}

}  // namespace bk
