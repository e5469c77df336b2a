/*
 * Builds, links, copies and searches the tree of objects that makes up a scene. An object is owned
 * by a unique_ptr in one list, its parent's children or its scene's roots, and its parent and
 * scene pointers are plain back links that must change together with that list. Moving, switching
 * or copying an object ends the same way: refreshActive corrects the flags, and only then do
 * Engine::activateTree or deactivateTree run. Message delivery works from lists of Refs taken
 * beforehand, because handlers can change the tree.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world_state.h"

namespace bk {
namespace {
// Rotations are stored in degrees while std::cos and std::sin take radians: 90 becomes about
// 1.5708.
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}  // namespace

// ---- Transform -------------------------------------------------------------------------------

Transform* Transform::parent() const {
    return owner_->parent_;
}

// Climbs from this transform to the root; after each pass p is in the space of the next parent.
// With scale 2, rotation 90 and position (10, 0), the point (1, 0) becomes (2, 0), then (0, 2),
// then (10, 2).
Vec2 Transform::transformPoint(Vec2 p) const {
    const Transform* t = this;
    while (t != nullptr) {
        float sx = p.x * t->localScale.x;
        float sy = p.y * t->localScale.y;
        float c = 1.0f;
        float s = 0.0f;
        if (t->localRotation != 0.0f) {
            c = std::cos(t->localRotation * kDegToRad);
            s = std::sin(t->localRotation * kDegToRad);
        }
        p = {sx * c - sy * s + t->localPosition.x, sx * s + sy * c + t->localPosition.y};
        t = t->parent();
    }
    return p;
}

// Undoes transformPoint, so levels and steps both run backwards: root first, and within a level
// translation, rotation, scale. Parent links only lead upwards, hence the chain collected first.
// With the same numbers, (10, 2) becomes (0, 2), (2, 0) and (1, 0) again.
Vec2 Transform::inverseTransformPoint(Vec2 world) const {
    std::vector<const Transform*> chain;
    for (const Transform* t = this; t != nullptr; t = t->parent()) {
        chain.push_back(t);
    }
    Vec2 p = world;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Transform* t = *it;
        p = {p.x - t->localPosition.x, p.y - t->localPosition.y};
        if (t->localRotation != 0.0f) {
            float c = std::cos(-t->localRotation * kDegToRad);
            float s = std::sin(-t->localRotation * kDegToRad);
            p = {p.x * c - p.y * s, p.x * s + p.y * c};
        }
        // A zero scale has flattened this axis and cannot be undone; 0 stands in for a division
        // that would give infinity or NaN.
        p = {t->localScale.x != 0.0f ? p.x / t->localScale.x : 0.0f,
             t->localScale.y != 0.0f ? p.y / t->localScale.y : 0.0f};
    }
    return p;
}

// Starts at the parent because localPosition is already in the parent's space. Depth is a plain
// sum that ignores scale: z 1 under a parent at z 5 gives 6.
Vec3 Transform::position() const {
    Vec2 p = parent() ? parent()->transformPoint({localPosition.x, localPosition.y})
                      : Vec2{localPosition.x, localPosition.y};
    float z = localPosition.z;
    for (const Transform* t = parent(); t != nullptr; t = t->parent()) {
        z += t->localPosition.z;
    }
    return {p.x, p.y, z};
}

// Mirrors position(): x and y go back through the parents, and every ancestor's z is subtracted,
// so world z 6 under a parent at z 5 stores 1.
void Transform::setPosition(Vec3 world) {
    if (parent() == nullptr) {
        localPosition = world;
        return;
    }
    Vec2 local = parent()->inverseTransformPoint({world.x, world.y});
    float z = world.z;
    for (const Transform* t = parent(); t != nullptr; t = t->parent()) {
        z -= t->localPosition.z;
    }
    localPosition = {local.x, local.y, z};
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    for (const Transform* t = parent(); t != nullptr; t = t->parent()) {
        s = {s.x * t->localScale.x, s.y * t->localScale.y, s.z * t->localScale.z};
    }
    return s;
}

// The sum is not wrapped to one turn: 180 under a parent at 270 gives 450.
float Transform::rotation() const {
    float r = 0.0f;
    for (const Transform* t = this; t != nullptr; t = t->parent()) {
        r += t->localRotation;
    }
    return r;
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return &children_[static_cast<size_t>(index)]->transform();
}

// 0 is also the answer for an object that no list holds.
int Transform::siblingIndex() const {
    auto* list = containerOf(parent(), owner_->scene_);
    if (list == nullptr) {
        return 0;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].get() == owner_) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// The index is the final place, counted after the object has been taken out. Moving A to 2 in A B
// C D leaves B C D, then gives B C A D.
void Transform::setSiblingIndex(int index) {
    auto* list = containerOf(parent(), owner_->scene_);
    if (list == nullptr || list->empty()) {
        return;
    }
    int from = siblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) {
        return;
    }
    auto item = std::move((*list)[static_cast<size_t>(from)]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, std::move(item));
}

// setSiblingIndex clamps to the last place, so a huge index needs no count of the siblings.
void Transform::setAsLastSibling() {
    setSiblingIndex(1 << 30);
}

// Takes the first living child with the right name at each level and never backtracks: for "A/B",
// if the first A has no B, a second A is not tried.
Transform* Transform::find(const std::string& path) const {
    const Transform* t = this;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (const auto& c : t->children_) {
            if (!c->destroyed() && c->name() == part) {
                next = &c->transform();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        t = next;
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return const_cast<Transform*>(t);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent() != nullptr) {
        t = t->parent();
    }
    return const_cast<Transform*>(t);
}

bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent()) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent()) {
        return;
    }
    // isChildOf counts an object as its own child, so this also refuses an object as its own
    // parent. A loop would make upward walks such as root() endless.
    if (newParent != nullptr && newParent->isChildOf(*this)) {
        Log::error("Cannot make an object a child of its own descendant");
        return;
    }
    // Read before unlinking, since the position, the flag and the scene all depend on the old
    // parent.
    Vec3 world = position();
    bool wasActive = owner_->activeInHierarchy();
    Scene* oldScene = owner_->scene();
    auto* from = containerOf(parent(), owner_->scene_);
    std::unique_ptr<GameObject> self;
    if (from != nullptr) {
        for (auto it = from->begin(); it != from->end(); ++it) {
            if (it->get() == owner_) {
                // Ownership moves to self before the erase; erasing an entry that still owned the
                // object would delete it and its subtree in the middle of this method.
                self = std::move(*it);
                from->erase(it);
                break;
            }
        }
    }
    if (!self) {
        return;
    }
    if (newParent != nullptr) {
        owner_->parent_ = newParent;
        owner_->scene_ = nullptr;
        newParent->children_.push_back(std::move(self));
    } else {
        owner_->parent_ = nullptr;
        // An object that becomes a root stays in the scene of its former root, so a part taken out
        // of a template remains among the templates.
        Scene* target = oldScene ? oldScene : SceneManager::targetScene();
        owner_->scene_ = target;
        target->roots_.push_back(std::move(self));
    }
    // Needs the new parent link, through which setPosition converts. Otherwise localPosition is
    // kept: local (1, 0) put under an unscaled, unrotated root at (10, 0) lands at (11, 0).
    if (worldPositionStays) {
        setPosition(world);
    }
    owner_->refreshActive();
    bool nowActive = owner_->activeInHierarchy();
    if (!wasActive && nowActive) {
        Engine::activateTree(*owner_);
    } else if (wasActive && !nowActive) {
        Engine::deactivateTree(*owner_);
    }
}

// ---- GameObject ------------------------------------------------------------------------------

std::vector<std::unique_ptr<GameObject>>* Transform::containerOf(Transform* parent, Scene* scene) {
    // The parent is asked first because a child carries no scene pointer. Null means the object is
    // not linked yet, like the root of a copy that instantiate is still building.
    if (parent != nullptr) {
        return &parent->children_;
    }
    if (scene != nullptr) {
        return &scene->roots_;
    }
    return nullptr;
}

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

// The transform is built anew because its owner_ must name the copy, and its values are carried
// over one by one, so a field added to Transform must be added here too. Links and
// activeInHierarchy_ keep their defaults until instantiate places the copy.
GameObject::GameObject(const GameObject& other)
    : Object(other),
      layer(other.layer),
      name_(other.name_),
      tag_(other.tag_),
      activeSelf_(other.activeSelf_),
      transform_(*this) {
    transform_.localPosition = other.transform_.localPosition;
    transform_.localScale = other.transform_.localScale;
    transform_.localRotation = other.transform_.localRotation;
}

// The registry holds raw pointers, so components leave it here, before the members that own them
// are destroyed.
GameObject::~GameObject() {
    for (auto& c : components_) {
        if (c) {
            Engine::unregisterComponent(c.get());
        }
    }
}

Scene* GameObject::scene() const {
    const GameObject* g = this;
    while (g->parent_ != nullptr) {
        g = g->parent_->owner_;
    }
    return g->scene_;
}

bool GameObject::isTemplate() const {
    Scene* s = scene();
    return s != nullptr && s->kind() == Scene::Kind::Templates;
}

// Reads the parent's flag, so a parent must be refreshed before its children. An unchanged result
// ends the walk: a child with activeSelf_ false stays false when its parent wakes, and nothing
// below it needs a visit.
void GameObject::refreshActive() {
    bool now = activeSelf_ && lifeToken()->alive;
    if (now) {
        now = parent_ != nullptr ? parent_->owner_->activeInHierarchy_
                                 : scene_ != nullptr && scene_->live();
    }
    if (now == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = now;
    for (const auto& ch : transform_.children_) {
        ch->refreshActive();
    }
}

// Under an inactive parent only activeSelf_ changes and no callback runs; the choice counts once
// the parent becomes active.
void GameObject::setActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    bool was = activeInHierarchy();
    activeSelf_ = active;
    refreshActive();
    bool now = activeInHierarchy();
    if (!was && now) {
        Engine::activateTree(*this);
    } else if (was && !now) {
        Engine::deactivateTree(*this);
    }
}

GameObject* GameObject::create(const std::string& name, Transform* parent) {
    auto obj = std::unique_ptr<GameObject>(new GameObject(name));
    GameObject* raw = obj.get();
    if (parent != nullptr) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(obj));
    } else {
        Scene* s = SceneManager::targetScene();
        raw->scene_ = s;
        s->roots_.push_back(std::move(obj));
    }
    // No activateTree is needed, as a new object has no components yet; attach wakes them as they
    // are added.
    raw->refreshActive();
    return raw;
}

GameObject* GameObject::createTemplate(const std::string& name) {
    auto obj = std::unique_ptr<GameObject>(new GameObject(name));
    GameObject* raw = obj.get();
    Scene& s = SceneManager::templateScene();
    raw->scene_ = &s;
    s.roots_.push_back(std::move(obj));
    // Without refreshActive the flag keeps its initial false, and children created below read that
    // false, so attach does not wake components here.
    return raw;
}

GameObject* GameObject::createSceneTemplate(const std::string& name) {
    GameObject* raw = createTemplate(name);
    raw->ownerScene_ = SceneManager::targetScene()->serial_;
    return raw;
}

GameObject* GameObject::instantiate(const GameObject& original, Transform* parent) {
    RefRemap remap;
    std::vector<Component*> cloned;
    // The copy constructor is private and out of reach of std::make_unique, but a lambda inside a
    // member function may call it.
    auto make = [](const GameObject& g) { return std::unique_ptr<GameObject>(new GameObject(g)); };
    // Recursive copy: fields, components (not yet woken), then children.
    std::function<std::unique_ptr<GameObject>(const GameObject&)> copy =
        [&](const GameObject& src) -> std::unique_ptr<GameObject> {
        auto dst = make(src);
        remap.add(&src, dst.get());
        for (const auto& c : src.components_) {
            if (!c || c->destroyed()) {
                continue;
            }
            auto cc = c->clone();
            remap.add(c.get(), cc.get());
            cc->owner_ = dst.get();
            cloned.push_back(cc.get());
            // Registering during the walk puts a parent's components before its children's in
            // creation order, which findObjectOfType follows.
            Engine::registerComponent(cc.get());
            dst->components_.push_back(std::move(cc));
        }
        for (const auto& ch : src.transform_.children_) {
            if (ch->destroyed()) {
                continue;
            }
            auto cch = copy(*ch);
            // dst lives on the heap, so this address stays valid when its unique_ptr is moved.
            cch->parent_ = &dst->transform_;
            dst->transform_.children_.push_back(std::move(cch));
        }
        return dst;
    };
    auto root = copy(original);
    // Waits for the whole tree, because a component on the root may refer to one on a grandchild
    // that was copied after it.
    for (Component* c : cloned) {
        c->remapRefs(remap);
    }
    GameObject* raw = root.get();
    if (parent != nullptr) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(root));
    } else {
        Scene* s = SceneManager::targetScene();
        raw->scene_ = s;
        s->roots_.push_back(std::move(root));
    }
    // The flag comes from the copy's new place, not from the original: a template is inactive, yet
    // its copy in a live scene wakes here if its activeSelf_ is set.
    raw->refreshActive();
    if (raw->activeInHierarchy()) {
        Engine::activateTree(*raw);
    }
    return raw;
}

// Owner, list and registry are set before awake, so awake can already use getComponent. On an
// inactive object no callback runs here.
void GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    Engine::registerComponent(raw);
    if (activeInHierarchy()) {
        raw->awoken_ = true;
        // Queued ahead of awake, so components that awake adds to active objects line up behind
        // this one.
        detail::world().pendingStart.push_back(raw);
        raw->awake();
        // awake may have disabled or destroyed the component, deactivated the object or already
        // led to onEnable, so all of that is checked afresh.
        if (raw->enabled_ && !raw->destroyed() && activeInHierarchy() && !raw->enableCalled_) {
            raw->enableCalled_ = true;
            raw->onEnable();
        }
    }
}

Component* GameObject::addComponentClone(const Component& original) {
    auto c = original.clone();
    Component* raw = c.get();
    attach(std::move(c));
    return raw;
}

void GameObject::sendMessage(const std::string& name, const MessageArg& arg) {
    // Handlers may add or destroy components, which would upset a loop over components_. Those
    // added during delivery miss this message, and those gone by their turn are skipped.
    std::vector<Ref<Component>> targets;
    for (const auto& c : components_) {
        if (c && !c->destroyed() && c->hasMessageHandler(name)) {
            targets.emplace_back(c.get());
        }
    }
    for (auto& t : targets) {
        if (Component* c = t.get()) {
            c->receiveMessage(name, arg);
        }
    }
}

void GameObject::broadcastMessage(const std::string& name, const MessageArg& arg) {
    // A handler may destroy this very object, after which its children must not be touched.
    Ref<GameObject> self(this);
    sendMessage(name, arg);
    if (!self) {
        return;
    }
    std::vector<Ref<GameObject>> kids;
    for (const auto& ch : transform_.children_) {
        kids.emplace_back(ch.get());
    }
    for (auto& k : kids) {
        if (GameObject* g = k.get()) {
            g->broadcastMessage(name, arg);
        }
    }
}

bool GameObject::deliverPlatformReply(const std::string& method, const std::string& arg) {
    std::vector<Ref<Component>> targets;
    for (const auto& c : components_) {
        if (c && !c->destroyed() && c->hasPlatformReply(method)) {
            targets.emplace_back(c.get());
        }
    }
    for (auto& t : targets) {
        if (Component* c = t.get()) {
            c->receivePlatformReply(method, arg);
        }
    }
    // True when a handler matched as the list was made, even if its component was gone by its
    // turn.
    return !targets.empty();
}

namespace {
// Pre-order, first match wins. Stopping at an inactive object loses nothing, as its descendants
// are inactive too.
GameObject* findActiveByName(GameObject& g, const std::string& name) {
    if (!g.activeInHierarchy() || g.destroyed()) {
        return nullptr;
    }
    if (g.name() == name) {
        return &g;
    }
    for (int i = 0; i < g.transform().childCount(); ++i) {
        if (GameObject* f = findActiveByName(g.transform().child(i)->gameObject(), name)) {
            return f;
        }
    }
    return nullptr;
}
void collectWithTag(GameObject& g, const std::string& tag, std::vector<GameObject*>& out) {
    if (!g.activeInHierarchy() || g.destroyed()) {
        return;
    }
    if (g.compareTag(tag)) {
        out.push_back(&g);
    }
    for (int i = 0; i < g.transform().childCount(); ++i) {
        collectWithTag(g.transform().child(i)->gameObject(), tag, out);
    }
}
}  // namespace

// For "A/B/C" the root must be named A and Transform::find walks "B/C". That walk also sees
// inactive objects, so an inactive hit is rejected and the next root tried.
GameObject* GameObject::find(const std::string& name) {
    auto slash = name.find('/');
    for (GameObject* root : Engine::liveRoots()) {
        if (slash != std::string::npos) {
            std::string first = name.substr(0, slash);
            if (root->name() == first && root->activeInHierarchy()) {
                if (Transform* t = root->transform().find(name.substr(slash + 1))) {
                    if (t->gameObject().activeInHierarchy()) {
                        return &t->gameObject();
                    }
                }
            }
            continue;
        }
        if (GameObject* f = findActiveByName(*root, name)) {
            return f;
        }
    }
    return nullptr;
}

GameObject* GameObject::findWithTag(const std::string& tag) {
    auto all = findGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (GameObject* root : Engine::liveRoots()) {
        collectWithTag(*root, tag, out);
    }
    return out;
}

}  // namespace bk
