/*
 * Gives items their translated texts and turns the "UseTool" message into a call on the running
 * dungeon's controller. Each tool handler first asks for the controller, then passes on the bag
 * row, with its values where the effect needs some. Those values are read through definitionOf,
 * which goes from a temporary copy back to the template it was made from, so they outlive the
 * copy. The copy constructor below sets up that link.
 */
#include "game/inventory/item_stats.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/inventory/tool_use_controller.h"
#include "game/text/localizer.h"

// The source is handed down, not chained: with template T, copy A of T and copy B of A both point
// at T. Base fields are listed by hand, so a new one must be added here or copies keep its
// default.
BaseItemStats::BaseItemStats(const BaseItemStats& other)
    : ComponentT(other),
      _name(other._name),
      _info(other._info),
      _cost(other._cost),
      _itemKind(other._itemKind),
      _languageNameTag(other._languageNameTag),
      source_(other.source_ ? other.source_
                            : bk::Ref<BaseItemStats>(const_cast<BaseItemStats*>(&other))) {}

std::string BaseItemStats::translate(const char* suffix, const std::string& fallback) const {
    // An empty tag is only logged; the lookup still runs, with the bare suffix as its key.
    if (_languageNameTag.empty()) {
        bk::Log::error("error " + gameObject().name() + " has no languageNameTag");
    }
    return Localizer::Translate(_languageNameTag + suffix, fallback);
}

std::string BaseItemStats::Name() const {
    return translate("_name", _name);
}

std::string displayNameOf(const bk::GameObject* item) {
    if (item == nullptr) {
        return {};
    }
    const BaseItemStats* s = item->getComponent<BaseItemStats>();
    return s != nullptr ? s->Name() : item->name();
}

std::string BaseItemStats::Info() const {
    return translate("_info", _info);
}

const BaseItemStats& BaseItemStats::definition() const {
    const BaseItemStats* src = source_.get();
    return src != nullptr ? *src : *this;
}

namespace {
// The template's component of the same class, else this one.
template <class T>
const T& definitionOf(const T& self) {
    // The cast fails when the source is of another class; the component's own values then serve.
    if (auto* t = dynamic_cast<const T*>(&self.definition())) {
        return *t;
    }
    return self;
}

ToolUseController* controllerFor(const char* tool) {
    ToolUseController* ctrl = ToolUseController::find();
    if (ctrl == nullptr) {
        bk::Log::error(std::string(tool) + ": no dungeon run controller to use the tool");
    }
    return ctrl;
}
}  // namespace

AttackToolStats::AttackToolStats() {
    onMessage("UseTool", &AttackToolStats::useTool);
}

void AttackToolStats::useTool(int indexNum) {
    // Without a controller the use is logged and dropped.
    if (ToolUseController* ctrl = controllerFor("AttackToolStats")) {
        ctrl->startAttackToolToMonster(definitionOf(*this), indexNum, false);
    }
}

HealToolStats::HealToolStats() {
    onMessage("UseTool", &HealToolStats::useTool);
}

void HealToolStats::useTool(int indexNum) {
    if (ToolUseController* ctrl = controllerFor("HealToolStats")) {
        ctrl->ToolHeal(definitionOf(*this), indexNum);
    }
}

RepairItem::RepairItem() {
    onMessage("UseTool", &RepairItem::useTool);
}

void RepairItem::useTool(int indexNum) {
    if (ToolUseController* ctrl = controllerFor("RepairItem")) {
        // Target and effect both come from the template; the effect may be null and is passed on
        // as it is.
        const RepairItem& def = definitionOf(*this);
        ctrl->RepairTool(def._isWeaponRepair ? RepairTarget::Weapon : RepairTarget::Armour,
                         def.Effect.get(), indexNum);
    }
}

EscapeTool::EscapeTool() {
    onMessage("UseTool", &EscapeTool::useTool);
}

void EscapeTool::useTool(int indexNum) {
    if (ToolUseController* ctrl = controllerFor("EscapeTool")) {
        ctrl->EscapeTool(indexNum);
    }
}
