/*
 * Objects are looked up by slash-separated path through live(), their labels are read through
 * textOf(), and toInt() turns a label into a number. Whether a control can be pressed is settled
 * by casting a ray at its screen centre and seeing what it meets first. Nothing found is kept
 * between calls, so an answer holds only for the scene as it stood at that moment. An object or
 * label that is not there gives null, false, an empty string or the caller's fallback, and the
 * material checks at the end build on those fallbacks.
 */
#include "tools/player/player.h"
#include "tools/player/player_look.h"

// Looking: what the live scene shows, read from its objects and never changed.

#include <charconv>

#include "engine/core/engine.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_frame.h"

namespace player {

// Skips leading spaces and plus signs, which from_chars does not accept, then reads up to the
// first character that is no digit: " +12/30" gives 12. Empty text, text without a leading number
// and a value too large for int give the fallback.
int toInt(const std::string& s, int fallback) {
    int v = fallback;
    const char* b = s.data();
    while (b < s.data() + s.size() && (*b == ' ' || *b == '+')) {
        ++b;
    }
    auto [p, ec] = std::from_chars(b, s.data() + s.size(), v);
    return ec == std::errc() ? v : fallback;
}

const bk::Text* textOf(const bk::GameObject& g) {
    if (auto* t = g.getComponent<bk::Text>()) {
        return t;
    }
    return g.getComponentInChildren<bk::Text>();
}

// The first active descendant of `root` with that name, depth first.
bk::GameObject* findActive(bk::GameObject& root, const std::string& name) {
    for (int i = 0; i < root.transform().childCount(); ++i) {
        bk::GameObject& c = root.transform().child(i)->gameObject();
        // An inactive child is passed over with its whole subtree.
        if (!c.activeInHierarchy()) {
            continue;
        }
        if (c.name() == name) {
            return &c;
        }
        // A child's descendants are searched before its next sibling, so a deep match under the
        // first child wins over a direct match on the second.
        if (bk::GameObject* deeper = findActive(c, name)) {
            return deeper;
        }
    }
    return nullptr;
}

bool firstHitIs(const bk::GameObject& g, bool whereNothingHits) {
    const auto p = bk::Ui::screenCenterOf(g);
    if (!p) {
        return false;
    }
    const auto hits = bk::EventSystem::raycastAll(*p);
    if (hits.empty() || hits.front().gameObject == nullptr) {
        return whereNothingHits;
    }
    // The ray may meet a label or image inside the control, so the climb from the hit object to
    // its ancestors counts that as the control itself. A hit on the control's own parent does not
    // count.
    for (const bk::Transform* t = &hits.front().gameObject->transform(); t != nullptr;
         t = t->parent()) {
        if (&t->gameObject() == &g) {
            return true;
        }
    }
    return false;
}

// A control under another window cannot be pressed, as a person could not press it. A point
// where nothing takes hits is left to the tap itself.
bool buttonReady(const bk::GameObject& g) {
    if (!g.activeInHierarchy()) {
        return false;
    }
    const bk::Button* b = g.getComponent<bk::Button>();
    // An object without a Button is judged by the ray alone.
    return (b == nullptr || b->isInteractable()) && firstHitIs(g, true);
}

bk::GameObject* Player::live(const std::string& path) {
    return bk::GameObject::find(path);
}

bool Player::pressable(const std::string& path) {
    bk::GameObject* g = live(path);
    return g != nullptr && buttonReady(*g);
}

std::string Player::textAt(const std::string& path) {
    bk::GameObject* g = live(path);
    const bk::Text* t = g != nullptr ? textOf(*g) : nullptr;
    return t != nullptr ? t->text() : std::string();
}

int Player::numberAt(const std::string& path, int fallback) {
    return toInt(textAt(path), fallback);
}

std::string Player::pathOf(const bk::GameObject& g) {
    std::string path = g.name();
    for (bk::Transform* p = g.transform().parent(); p != nullptr; p = p->parent()) {
        // Climbs from the object to its root, putting each parent's name in front.
        path = p->gameObject().name() + "/" + path;
    }
    return path;
}

// Every control that a tap would reach now: the stuck report lists them.
std::string Player::pressableButtons() const {
    std::string out;
    bk::Engine::forEachLiveComponent([&](bk::Component* c) {
        if (auto* b = dynamic_cast<bk::Button*>(c); b != nullptr && b->isInteractable()) {
            out += (out.empty() ? "" : "; ") + pathOf(b->gameObject());
        }
    });
    return out;
}

// The material rows of a panel as "name use/have" lines, for the report.
std::string Player::materialRows(const std::string& panel) {
    std::string out;
    if (bk::GameObject* rows = live(panel + "/Materials")) {
        for (int i = 0; i < rows->transform().childCount(); ++i) {
            bk::GameObject& row = rows->transform().child(i)->gameObject();
            if (!row.activeInHierarchy()) {
                continue;
            }
            for (const char* part : {"NameText", "UseText", "HaveText"}) {
                bk::Transform* t = row.transform().find(part);
                const bk::Text* x = t ? textOf(t->gameObject()) : nullptr;
                // A part without text prints "?", so the three columns keep their places.
                out += (x ? x->text() : std::string("?")) + " ";
            }
            out += "| ";
        }
    }
    return out;
}

// Whether the purse and the bags hold what a material panel asks.
bool Player::materialsSuffice(const std::string& panel, int purse) const {
    // A missing or unreadable sum becomes -1 and is refused, while a sum equal to the purse
    // passes.
    const int sum = numberAt(panel + "/Sum", -1);
    if (sum < 0 || sum > purse) {
        return false;
    }
    bk::GameObject* rows = live(panel + "/Materials");
    // Without a material list the coins alone decide.
    if (rows == nullptr) {
        return true;
    }
    for (int i = 0; i < rows->transform().childCount(); ++i) {
        bk::GameObject& row = rows->transform().child(i)->gameObject();
        if (!row.activeInHierarchy() || row.name() != "MaterialRow") {
            continue;
        }
        bk::Transform* use = row.transform().find("UseText");
        bk::Transform* have = row.transform().find("HaveText");
        const bk::Text* u = use ? textOf(use->gameObject()) : nullptr;
        const bk::Text* h = have ? textOf(have->gameObject()) : nullptr;
        // The fallbacks lean towards refusal: an unreadable stock counts as 0 and an unreadable
        // need as 1 << 30, over a billion. Holding 3 where 3 are needed is enough.
        if (u == nullptr || h == nullptr || toInt(h->text(), 0) < toInt(u->text(), 1 << 30)) {
            return false;
        }
    }
    return true;
}

}  // namespace player
