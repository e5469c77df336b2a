/*
 * Builds monster templates from JSON content and plays a monster's colour and movement routines in
 * battle. readJson fills one component through FieldReader, which notes a fault with its place in
 * a list shared with the caller and carries on with a fallback, so one pass can report many
 * faults. Attacks become child objects of the monster, paired by index with their weights, and
 * drops are paired with theirs in the same way. The colour routines work through Tint, on
 * whichever sprite or image it finds; the flashes end in white, while the fade ends clear.
 */
#include "game/dungeon/battle/monster_stats.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "engine/world/sprite_renderer.h"
#include "game/text/localizer.h"

namespace {

constexpr bk::Color kGrey = {0.5f, 0.5f, 0.5f, 1.0f};
constexpr bk::Color kGreen = {0.0f, 1.0f, 0.0f, 1.0f};
constexpr bk::Color kYellow = {1.0f, 0.92f, 0.016f, 1.0f};

// Alpha is blended along with the colours; the defeat fade depends on that to make the monster
// vanish.
bk::Color lerpColor(bk::Color a, bk::Color b, float t) {
    return {bk::lerp(a.r, b.r, t), bk::lerp(a.g, b.g, t), bk::lerp(a.b, b.b, t),
            bk::lerp(a.a, b.a, t)};
}

// A triangle wave between 0 and `length` with period 2 * length. For length 1, t = 0.5 gives 0.5,
// t = 1 gives 1, t = 1.5 gives 0.5 again and t = 2 gives 0. fmod keeps the sign of t, so a
// negative remainder is shifted up one period: -0.5 becomes 1.5 and gives 0.5. `length` must not
// be 0.
float pingPong(float t, float length) {
    const float m = std::fmod(t, 2.0f * length);
    const float wrapped = m < 0.0f ? m + 2.0f * length : m;
    return length - std::fabs(wrapped - length);
}

// What a flash colours: the first sprite renderer on the monster or its children; a monster
// drawn on a stage canvas has none, and then its first image is coloured instead.
class Tint {
  public:
    explicit Tint(bk::GameObject& monster) {
        if (auto* s = monster.getComponentInChildren<bk::SpriteRenderer>()) {
            sprite_ = s;
        } else if (auto* g = monster.getComponentInChildren<bk::Graphic>()) {
            graphic_ = g;
        }
    }
    bool any() const { return sprite_ || graphic_; }
    // The target is resolved through its reference at each call, because a routine waits between
    // two colours and the renderer may be gone by then. With no target nothing happens.
    void set(bk::Color c) {
        if (bk::SpriteRenderer* s = sprite_.get()) {
            s->color = c;
        } else if (bk::Graphic* g = graphic_.get()) {
            g->color = c;
        }
    }

  private:
    bk::Ref<bk::SpriteRenderer> sprite_;
    bk::Ref<bk::Graphic> graphic_;
};

// Reads one monster's fields, noting every fault with its place.
class FieldReader {
  public:
    // Keeps a reference to the list, not a copy, so the list must outlive the reader; several
    // readers can add to the same one.
    FieldReader(std::vector<std::string>& problems, std::string where)
        : problems_(problems), where_(std::move(where)) {}

    void problem(const std::string& what) const { problems_.push_back(where_ + ": " + what); }
    const std::string& where() const { return where_; }

    // The result points into `obj` and is valid only while that object is unchanged. A key holding
    // a JSON null counts as present, so it fails the caller's type test instead of passing as
    // absent.
    const bk::Json* find(const bk::Json& obj, const char* key) const {
        auto it = obj.find(key);
        return it == obj.end() ? nullptr : &*it;
    }

    // An absent optional text and a faulty one both come back empty; only the problem list tells
    // them apart. `required` asks for the key to be there, not for its text to be non-empty.
    std::string text(const bk::Json& obj, const char* key, bool required) const {
        const bk::Json* v = find(obj, key);
        if (v == nullptr) {
            if (required) {
                problem(std::string("missing ") + key);
            }
            return {};
        }
        if (!v->is_string()) {
            problem(std::string(key) + " must be a text");
            return {};
        }
        return v->get<std::string>();
    }

    // A value out of range is replaced by the fallback, not clamped: a rate of 150 in 0..100 with
    // fallback 0 becomes 0. A number written as 5.0 is not an integer here and is refused too.
    int32_t integer(const bk::Json& obj, const char* key, int32_t fallback, int64_t min,
                    int64_t max, bool required = false) const {
        const bk::Json* v = find(obj, key);
        if (v == nullptr) {
            if (required) {
                problem(std::string("missing ") + key);
            }
            return fallback;
        }
        if (!v->is_number_integer()) {
            problem(std::string(key) + " must be an integer");
            return fallback;
        }
        // Taken as 64 bits first, so that a number too large for int32_t meets the range test
        // instead of wrapping. The final cast relies on `min` and `max` themselves fitting 32
        // bits.
        const auto n = v->get<int64_t>();
        if (n < min || n > max) {
            problem(std::string(key) + " is " + std::to_string(n) + ", outside " +
                    std::to_string(min) + ".." + std::to_string(max));
            return fallback;
        }
        return static_cast<int32_t>(n);
    }

    // Absence means false and is no fault; 0, 1 or a quoted "true" is reported and also read as
    // false.
    bool flag(const bk::Json& obj, const char* key) const {
        const bk::Json* v = find(obj, key);
        if (v == nullptr) {
            return false;
        }
        if (!v->is_boolean()) {
            problem(std::string(key) + " must be true or false");
            return false;
        }
        return v->get<bool>();
    }

    // A template so that the monster and its attacks can each name their own enum type. The names
    // map to numbers that are then cast, so the enum must number its elements as this table does.
    // Matching is case-sensitive; an absent name gives 0 silently, an unknown one gives 0 with a
    // problem.
    template <class E>
    E element(const bk::Json& obj, const char* key) const {
        static const std::map<std::string, int> kNames = {
            {"NORMAL", 0}, {"FIRE", 1}, {"WATER", 2}, {"WOOD", 3}};
        const std::string name = text(obj, key, false);
        if (name.empty()) {
            return static_cast<E>(0);
        }
        auto it = kNames.find(name);
        if (it == kNames.end()) {
            problem(std::string(key) + " has no element " + name);
            return static_cast<E>(0);
        }
        return static_cast<E>(it->second);
    }

    // Null covers both an absent list and a value of the wrong type; only the second is a problem.
    // Callers simply skip the loop in either case.
    const bk::Json* array(const bk::Json& obj, const char* key) const {
        const bk::Json* v = find(obj, key);
        if (v == nullptr) {
            return nullptr;
        }
        if (!v->is_array()) {
            problem(std::string(key) + " must be a list");
            return nullptr;
        }
        return v;
    }

    std::vector<float> weights(const bk::Json& obj, const char* key) const {
        std::vector<float> out;
        if (const bk::Json* list = array(obj, key)) {
            for (const bk::Json& w : *list) {
                // The type test has to come first, since reading a text as a double would throw;
                // the short circuit keeps the later tests from running on it.
                if (!w.is_number() || !std::isfinite(w.get<double>()) || w.get<double>() < 0.0 ||
                    w.get<double>() > 1e6) {
                    problem(std::string(key) + " holds a weight that is not 0 to 1000000");
                    // A bad weight becomes 0 instead of being left out, so the later weights keep
                    // their index: 3, "x", 1 is read as 3, 0, 1 and the third entry still gets its
                    // own weight.
                    out.push_back(0.0f);
                } else {
                    out.push_back(static_cast<float>(w.get<double>()));
                }
            }
        }
        return out;
    }

  private:
    std::vector<std::string>& problems_;
    std::string where_;
};

// Well below the int32_t limit of 2,147,483,647, so the narrowing cast in `integer` loses nothing.
constexpr int64_t kMaxValue = 99'999'999;

}  // namespace

MonsterStats::MonsterStats() {
    // The text names are what the routines are known by, so renaming one means changing whoever
    // starts it by name. statusFlash has no entry because it needs a colour; the three status
    // routines supply it.
    onRoutine("DamageFlash", &MonsterStats::DamageFlash);
    onRoutine("PoisonFlash", &MonsterStats::PoisonFlash);
    onRoutine("ParalyzeFlash", &MonsterStats::ParalyzeFlash);
    onRoutine("ConfuseFlash", &MonsterStats::ConfuseFlash);
    onRoutine("AttackMove", &MonsterStats::AttackMove);
    onRoutine("DestroyFade", &MonsterStats::DestroyFade);
}

void MonsterStats::awake() {
    // Whatever `_HP` holds when the monster wakes becomes its maximum, so it must be at full value
    // by then.
    _MaxHP = _HP;
}

void MonsterStats::remapRefs(const bk::RefRemap& remap) {
    // Attacks are children of the monster, so a clone has to point at its own children; otherwise
    // it would go on using those of the template.
    remap(_actionList);
    remap(_barPosition);
}

// The key is the tag with "_name" added, whereas an attack's tag is used whole. An empty tag is
// logged, and the lookup still goes ahead with `_name` as fallback.
std::string MonsterStats::Name() const {
    if (_languageNameTag.empty()) {
        bk::Log::error("error " + gameObject().name() + " has no languageNameTag");
    }
    return Localizer::Translate(_languageNameTag + "_name", _name);
}

// Shares the tag with Name under another suffix, but does not log when the tag is empty.
std::string MonsterStats::Info() const {
    return Localizer::Translate(_languageNameTag + "_info", _info);
}

// ---- visual routines ----

bk::Routine MonsterStats::DamageFlash() {
    // Grey twice with a short white gap, 0.1333 + 0.05 + 0.15, about a third of a second in all.
    // White has to be the last colour set, or the monster would stay grey after the hit.
    Tint s(gameObject());
    if (!s.any()) {
        co_return;
    }
    s.set(kGrey);
    co_await bk::seconds(0.1333f);
    s.set(bk::Color::white());
    co_await bk::seconds(0.05f);
    s.set(kGrey);
    co_await bk::seconds(0.15f);
    s.set(bk::Color::white());
}

bk::Routine MonsterStats::statusFlash(bk::Color c) {
    Tint s(gameObject());
    if (!s.any()) {
        co_return;
    }
    // One round lasts 0.2 + 0.0833 + 0.2333 = 0.5167 seconds, so the whole flash takes about 1.03.
    // No wait follows the white at the end of a round, so the second beat of round one runs
    // straight into the first of round two, 0.4333 seconds of unbroken colour.
    for (int round = 0; round < 2; ++round) {
        s.set(c);
        co_await bk::seconds(0.2f);
        s.set(bk::Color::white());
        co_await bk::seconds(1.0f / 12.0f);
        s.set(c);
        co_await bk::seconds(0.2333f);
        s.set(bk::Color::white());
    }
}

bk::Routine MonsterStats::PoisonFlash() {
    // Waits for the inner routine, so that whoever awaits this one resumes only after both rounds
    // are over.
    co_await startRoutine(statusFlash(kGreen));
}

bk::Routine MonsterStats::ParalyzeFlash() {
    co_await startRoutine(statusFlash(kYellow));
}

bk::Routine MonsterStats::ConfuseFlash() {
    co_await startRoutine(statusFlash(bk::Color::red()));
}

bk::Routine MonsterStats::AttackMove() {
    // The place found here is the one the monster is put back to, so the move must start from its
    // resting place.
    const bk::Vec3 p = transform().position();
    const bk::Vec3 q = {p.x - 0.5f, p.y, p.z};
    float elapsed = 0.0f;
    float t = 0.0f;
    while (elapsed <= 0.2f) {
        const float k = pingPong(t, 1.0f);
        transform().setPosition({bk::lerp(p.x, q.x, k), bk::lerp(p.y, q.y, k), p.z});
        const float dt = bk::Time::deltaTime();
        elapsed += dt;
        // `t` goes from 0 to 2 while `elapsed` goes from 0 to 0.2, one full swing of pingPong. At
        // 0.05 seconds t is 0.5 and the monster stands 0.25 to the left; at 0.1 it reaches the
        // full 0.5, then returns.
        t += 2.0f * dt / 0.2f;
        co_await bk::nextFrame();
    }
    // Frames rarely land exactly on the end of the swing, so the start position is restored
    // outright and no offset builds up over many attacks.
    transform().setPosition(p);
}

bk::Routine MonsterStats::DestroyFade() {
    // There is no early return without a renderer here, unlike the flashes: the routine still
    // takes its second, so a caller waiting for it keeps the same timing.
    Tint s(gameObject());
    float c = 0.0f;
    while (true) {
        c += bk::Time::deltaTime();
        // `c` counts seconds and is also the blend factor, so the fade lasts one second. The last
        // step usually overshoots, for example 0.99 + 0.016 = 1.006, hence the clamp.
        s.set(lerpColor(bk::Color::white(), bk::Color::clear(), bk::clamp01(c)));
        co_await bk::nextFrame();
        // Tested after the wait, so the fully clear colour is on screen for a frame before the
        // routine ends. The colour is not restored and the object is not destroyed here.
        if (c >= 1.0f) {
            break;
        }
    }
}

// ---- content ----

const std::vector<std::string>& MonsterStats::jsonKeys() {
    // These are the top-level keys readJson reads; a field added there belongs here as well. Being
    // static, the list can be returned by reference.
    static const std::vector<std::string> keys = {
        "_name",
        "_languageNameTag",
        "_info",
        "EncountArea",
        "_HP",
        "_defence",
        "_elementType_Defence",
        "_actionList",
        "_actionRate",
        "_captureEaseness",
        "SupplyRate",
        "_dropItem",
        "_dropRate",
        "_attackSE",
        "_destroySE",
    };
    return keys;
}

namespace {

// One attack of a monster's "_actionList" (entry `i`), as a child of the monster; null (with a
// problem) when the entry is not an object.
MonsterBattleAction* readAttack(bk::GameObject& monster, const bk::Json& a, size_t i,
                                const MonsterContentResources& resources,
                                std::vector<std::string>& problems, const std::string& where) {
    FieldReader ar(problems, where + " _actionList[" + std::to_string(i) + "]");
    // Checked before the child is created, so a bad entry leaves no empty object under the
    // monster.
    if (!a.is_object()) {
        ar.problem("must be an object");
        return nullptr;
    }
    const std::string tag = ar.text(a, "_languageNameTag", true);
    // As a child, the attack is cloned together with the monster. Without a tag it is named by its
    // index, such as "Attack0".
    bk::GameObject* child = bk::GameObject::create(tag.empty() ? "Attack" + std::to_string(i) : tag,
                                                   &monster.transform());
    auto* act = child->addComponent<MonsterBattleAction>();
    act->_languageNameTag = tag;
    act->ActionName = ar.text(a, "ActionName", false);
    act->_elementType_Attack =
        ar.element<MonsterBattleAction::ElementType>(a, "_elementType_Attack");
    act->_power = ar.integer(a, "_power", 0, 0, kMaxValue);
    act->_isPoisonAttack = ar.flag(a, "_isPoisonAttack");
    act->_poisonEffectRate = ar.integer(a, "_poisonEffectRate", 0, 0, 100);
    act->_isParalyzeAttack = ar.flag(a, "_isParalyzeAttack");
    act->_paralyzeEffectRate = ar.integer(a, "_paralyzeEffectRate", 0, 0, 100);
    act->_isConfusionAttack = ar.flag(a, "_isConfusionAttack");
    act->_confusionEffectRate = ar.integer(a, "_confusionEffectRate", 0, 0, 100);
    act->_attackEffectName = ar.text(a, "_attackEffect", false);
    act->_attackSEName = ar.text(a, "_attackSE", false);
    // The name is kept even when there is no effect resolver, and then no problem is noted; one is
    // added only when a resolver was asked and found nothing.
    if (!act->_attackEffectName.empty() && resources.effect) {
        act->_attackEffect = resources.effect(act->_attackEffectName);
        if (!act->_attackEffect) {
            ar.problem("_attackEffect " + act->_attackEffectName + " is no effect");
        }
    }
    // Unlike the effect, a sound that does not resolve adds no problem: the clip stays null and
    // the name remains.
    if (!act->_attackSEName.empty() && resources.sound) {
        act->_attackSE = resources.sound(act->_attackSEName);
    }
    // Any other key is reported, which catches misspelled fields. A field newly read above must be
    // added here too, or correct content would be reported.
    static const std::vector<std::string> kAttackKeys = {
        "ActionName",         "_languageNameTag",     "_elementType_Attack", "_power",
        "_isPoisonAttack",    "_poisonEffectRate",    "_isParalyzeAttack",   "_paralyzeEffectRate",
        "_isConfusionAttack", "_confusionEffectRate", "_attackEffect",       "_attackSE"};
    for (auto it = a.begin(); it != a.end(); ++it) {
        if (std::find(kAttackKeys.begin(), kAttackKeys.end(), it.key()) == kAttackKeys.end()) {
            ar.problem("unknown field " + it.key());
        }
    }
    return act;
}

// "_dropItem" and "_dropRate": both kept only when every drop resolves and each has a weight.
void readDrops(FieldReader& r, const bk::Json& obj, const MonsterContentResources& resources,
               MonsterStats& stats) {
    MonsterStats* s = &stats;
    // A bad drop only clears this flag and the loop goes on, so that the remaining drops are
    // checked and reported in the same pass.
    bool dropsResolve = true;
    if (const bk::Json* drops = r.array(obj, "_dropItem")) {
        for (const bk::Json& d : *drops) {
            if (!d.is_string()) {
                r.problem("_dropItem holds something that is not an item tag");
                dropsResolve = false;
                continue;
            }
            const std::string tag = d.get<std::string>();
            // Without an item resolver no tag can be resolved, so a monster that names drops then
            // loses them all.
            bk::GameObject* item = resources.item ? resources.item(tag) : nullptr;
            if (item == nullptr) {
                r.problem("_dropItem " + tag + " is not an item");
                dropsResolve = false;
                continue;
            }
            s->_dropItem.emplace_back(item);
        }
    }
    s->_dropRate = r.weights(obj, "_dropRate");
    // Sizes are compared only if each drop resolved; otherwise the shorter list would cause a
    // second problem for the same fault. With both keys absent the sizes are 0 and 0, which is
    // accepted.
    if (dropsResolve && s->_dropRate.size() != s->_dropItem.size()) {
        r.problem("_dropRate must give one weight per drop (" +
                  std::to_string(s->_dropItem.size()) + ")");
        dropsResolve = false;
    }
    if (!dropsResolve) {
        // Both lists go together, because a weight belongs to the drop at its own index. With two
        // tags and one of them unknown, the monster drops nothing instead of using shifted
        // weights.
        s->_dropItem.clear();
        s->_dropRate.clear();
    }
}

}  // namespace

MonsterStats* MonsterStats::readJson(bk::GameObject& monster, const bk::Json& obj,
                                     const MonsterContentResources& resources,
                                     std::vector<std::string>& problems, const std::string& where) {
    FieldReader r(problems, where);
    // Added before any check, so the caller gets a component even for unusable content; whether it
    // is fit for use shows only in the problem list.
    auto* s = monster.addComponent<MonsterStats>();
    if (!obj.is_object()) {
        r.problem("must be an object");
        return s;
    }
    s->_name = r.text(obj, "_name", false);
    s->_languageNameTag = r.text(obj, "_languageNameTag", true);
    s->_info = r.text(obj, "_info", false);
    if (const bk::Json* areas = r.array(obj, "EncountArea")) {
        for (const bk::Json& a : *areas) {
            if (a.is_number_integer() && a.get<int64_t>() >= 1 && a.get<int64_t>() <= 9) {
                s->EncountArea.push_back(static_cast<int32_t>(a.get<int64_t>()));
            } else {
                // A wrong area is reported and skipped on its own, so the valid ones in the list
                // still count.
                r.problem("EncountArea holds something that is not an area 1 to 9");
            }
        }
    }
    // Required, and the fallback is 1, not 0, so that even faulty content does not give a monster
    // that starts without hit points.
    s->_HP = r.integer(obj, "_HP", 1, 1, kMaxValue, true);
    // Set here as well as in awake, so the maximum agrees with the value just read whenever awake
    // runs.
    s->_MaxHP = s->_HP;
    s->_defence = r.integer(obj, "_defence", 0, 0, kMaxValue);
    s->_elementType_Defence = r.element<ElementType>(obj, "_elementType_Defence");
    s->_captureEaseness = r.integer(obj, "_captureEaseness", 0, 0, kMaxValue);
    s->SupplyRate = r.integer(obj, "SupplyRate", 0, 0, 100);

    auto sound = [&](const char* key) -> bk::AudioClipPtr {
        const std::string name = r.text(obj, key, false);
        // A name that does not resolve gives a null clip without a problem, as for the attack
        // sounds.
        return (!name.empty() && resources.sound) ? resources.sound(name) : nullptr;
    };
    s->_attackSE = sound("_attackSE");
    s->_destroySE = sound("_destroySE");

    if (const bk::Json* attacks = r.array(obj, "_actionList")) {
        for (size_t i = 0; i < attacks->size(); ++i) {
            // A null attack is left out, so `_actionList` can be shorter than the list in the
            // content.
            if (MonsterBattleAction* act =
                    readAttack(monster, (*attacks)[i], i, resources, problems, where)) {
                s->_actionList.emplace_back(act);
            }
        }
    }
    s->_actionRate = r.weights(obj, "_actionRate");
    // Three weights for three entries, one of them not an object, leave two attacks against three
    // weights. It is then unclear which weight belongs to which attack, so both get 1 and are
    // equally likely; unlike drops, the attacks themselves are kept.
    if (s->_actionRate.size() != s->_actionList.size()) {
        r.problem("_actionRate must give one weight per attack (" +
                  std::to_string(s->_actionList.size()) + ")");
        s->_actionRate.assign(s->_actionList.size(), 1.0f);
    }

    readDrops(r, obj, resources, *s);
    return s;
}
