/*
 * Carries calls from the JavaObject and JavaClass templates to an implementation chosen by class
 * name, and checks that the answer has the type the caller asked for. The templates pack a call
 * into a JavaCall, dispatch finds the implementation or falls back to DesktopJava, and the checked
 * value returns to the template to be unwrapped. ScriptedJava is an implementation that enters the
 * registry through attach. The registry is shared by the whole process and emptied on a world
 * reset, so doubles must be attached again afterwards.
 */
#include "engine/platform/java_bridge.h"

#include <atomic>
#include <unordered_map>

#include "engine/core/engine.h"

namespace bk {
namespace {
// Entries share ownership, so a registered implementation stays alive even if its creator lets go
// of it.
std::unordered_map<std::string, std::shared_ptr<JavaImplementation>>& registry() {
    static std::unordered_map<std::string, std::shared_ptr<JavaImplementation>> r;
    return r;
}

// A fresh world answers like the desktop again until tests register their doubles.
const bool resetWithWorld = [] {
    Engine::addResetHook([] { JavaBridge::reset(); });
    return true;
}();

uint64_t nextObjectId() {
    // Starts at 1 because id 0 means null, and object equality compares ids. JavaBridge::reset
    // does not rewind it, so handles from before a reset stay distinct from later ones.
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1);
}

const char* resultName(JavaResult r) {
    switch (r) {
        case JavaResult::Void:
            return "void";
        case JavaResult::Bool:
            return "bool";
        case JavaResult::Text:
            return "text";
        case JavaResult::Object:
            return "object";
    }
    return "?";
}

const char* valueName(const JavaValue& v) {
    // The indexes follow the order of alternatives in JavaValue; a change there must be repeated
    // here.
    switch (v.index()) {
        case 0:
            return "nothing";
        case 1:
            return "bool";
        case 2:
            return "text";
        default:
            return "object";
    }
}

bool matches(JavaResult r, const JavaValue& v) {
    switch (r) {
        case JavaResult::Void:
            return true;  // a result called as void is dropped
        case JavaResult::Bool:
            return std::holds_alternative<bool>(v);
        case JavaResult::Text:
            return std::holds_alternative<std::string>(v);
        case JavaResult::Object:
            // An empty value is accepted as a null object; dispatch converts it before returning.
            return std::holds_alternative<JavaObject>(v) ||
                   std::holds_alternative<std::monostate>(v);
    }
    return false;
}
}  // namespace

const std::string& JavaObject::className() const {
    // The function returns a reference, so a null object needs a string that outlives the call.
    static const std::string none;
    return identity_ ? identity_->className : none;
}

JavaObject JavaObject::standIn(std::string className) {
    JavaObject o;
    // Copies of the handle share this identity and therefore its id, which makes them compare
    // equal.
    o.identity_ = std::make_shared<const Identity>(Identity{std::move(className), nextObjectId()});
    return o;
}

void detail::javaConstruct(JavaObject& self, const std::string& className,
                           std::vector<JavaArg> args) {
    // The handle exists before the call so that the implementation sees the new instance, with its
    // id, as the target.
    JavaObject made = JavaObject::standIn(className);
    JavaCall c;
    c.kind = JavaCall::Kind::Construct;
    c.className = className;
    c.member = "<init>";
    c.args = std::move(args);
    c.target = made;
    // Void makes dispatch accept and ignore whatever the implementation answers; only an exception
    // stops the construction.
    c.result = JavaResult::Void;
    JavaBridge::dispatch(c);  // a throwing constructor leaves `self` untouched
    self = std::move(made);
}

// Builds the head by kind, then appends the arguments. Calling `show` with the text hi on object 3
// of class a.B gives <a.B#3>.show("hi"). A static field returns early, without parentheses.
std::string JavaCall::describe() const {
    std::string out;
    switch (kind) {
        case Kind::Construct:
            out = "new " + className + "(";
            break;
        case Kind::Static:
            out = className + "." + member + "(";
            break;
        case Kind::Instance:
            out = "<" + className + "#" + std::to_string(target.id()) + ">." + member + "(";
            break;
        case Kind::StaticField:
            return className + "." + member;
    }
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) {
            out += ", ";
        }
        if (const auto* text = std::get_if<std::string>(&args[i])) {
            out += "\"" + *text + "\"";
        } else {
            const auto& o = std::get<JavaObject>(args[i]);
            out += o.isNull() ? std::string("null")
                              : "<" + o.className() + "#" + std::to_string(o.id()) + ">";
        }
    }
    return out + ")";
}

// ---- desktop ----

JavaValue DesktopJava::invoke(const JavaCall& call) {
    switch (call.result) {
        case JavaResult::Void:
            return std::monostate{};
        case JavaResult::Bool:
            return false;
        case JavaResult::Text:
            return std::string();
        case JavaResult::Object:
            return JavaObject::standIn(call.className);
    }
    return std::monostate{};
}

// ---- scripted double ----

std::shared_ptr<ScriptedJava> ScriptedJava::create() {
    // The constructor is private, which rules out std::make_shared. The object must be held by a
    // shared_ptr for attach to use shared_from_this.
    return std::shared_ptr<ScriptedJava>(new ScriptedJava());
}

ScriptedJava& ScriptedJava::attach(const std::string& className) {
    JavaBridge::registerClass(className, shared_from_this());
    return *this;
}

ScriptedJava& ScriptedJava::returns(const std::string& member, JavaValue value) {
    // Shares one slot per member with fails, so the later of the two wins. The key leaves out the
    // class: a double attached to two classes answers same-named members alike.
    standing_[member] = Reply{false, std::move(value), {}};
    return *this;
}

ScriptedJava& ScriptedJava::fails(const std::string& member, std::string message) {
    standing_[member] = Reply{true, {}, std::move(message)};
    return *this;
}

ScriptedJava& ScriptedJava::queueReply(const std::string& member, JavaValue value) {
    // Replies and failures share one queue. After queueReply("f", true), queueFailure("f", "x")
    // and returns("f", false), three calls give true, an exception, then false.
    queued_[member].push_back(Reply{false, std::move(value), {}});
    return *this;
}

ScriptedJava& ScriptedJava::queueFailure(const std::string& member, std::string message) {
    queued_[member].push_back(Reply{true, {}, std::move(message)});
    return *this;
}

std::vector<std::string> ScriptedJava::described() const {
    std::vector<std::string> out;
    out.reserve(calls_.size());
    for (const auto& c : calls_) {
        out.push_back(c.describe());
    }
    return out;
}

int ScriptedJava::count(const std::string& member) const {
    int n = 0;
    for (const auto& c : calls_) {
        n += c.member == member ? 1 : 0;
    }
    return n;
}

JavaValue ScriptedJava::invoke(const JavaCall& call) {
    // Recorded before a reply is chosen, so calls that end in an exception are counted too.
    calls_.push_back(call);
    Reply reply;
    bool found = false;
    // A used-up queue stays in the map, hence the test for empty before falling back to the
    // standing reply.
    if (auto q = queued_.find(call.member); q != queued_.end() && !q->second.empty()) {
        reply = std::move(q->second.front());
        q->second.pop_front();
        found = true;
    } else if (auto s = standing_.find(call.member); s != standing_.end()) {
        // Copied rather than moved, because a standing reply answers again next time.
        reply = s->second;
        found = true;
    }
    if (!found) {
        return DesktopJava().invoke(call);
    }
    if (reply.fail) {
        throw JavaException(reply.message);
    }
    return reply.value;
}

// ---- registry ----

void JavaBridge::registerClass(const std::string& className,
                               std::shared_ptr<JavaImplementation> implementation) {
    // Replaces an earlier entry. A null pointer acts as no registration, since dispatch tests it
    // before use.
    registry()[className] = std::move(implementation);
}

void JavaBridge::unregisterClass(const std::string& className) {
    registry().erase(className);
}

void JavaBridge::reset() {
    registry().clear();
}

JavaValue JavaBridge::dispatch(const JavaCall& call) {
    // Hold the implementation for the call: it may unregister itself while answering.
    std::shared_ptr<JavaImplementation> impl;
    if (auto it = registry().find(call.className); it != registry().end()) {
        impl = it->second;
    }
    // Exceptions from the implementation pass straight through to the caller.
    JavaValue value = impl ? impl->invoke(call) : DesktopJava().invoke(call);
    // If a.B.f() was asked for a bool and the reply is a string, the message reads: a.B.f() gave
    // text where bool was expected.
    if (!matches(call.result, value)) {
        throw JavaException(call.describe() + " gave " + valueName(value) + " where " +
                            resultName(call.result) + " was expected");
    }
    if (call.result == JavaResult::Object && std::holds_alternative<std::monostate>(value)) {
        // Without this, javaUnwrap would ask for a JavaObject in an empty variant and std::get
        // would throw.
        return JavaObject();  // a null object
    }
    return value;
}

}  // namespace bk
