#pragma once
// Stand-in for the bridge to the Java side of a phone build: classes by their Java name,
// static and instance calls, static fields, typed results. Calls go to an implementation
// registered under the class name; a class nobody registered answers like the desktop does,
// with defaults (false, "", a stand-in object) and never an error.
//
// An error of the Java side reaches the caller as JavaException, as a bridge call would.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace bk {

class JavaException : public std::runtime_error {
  public:
    explicit JavaException(const std::string& message) : std::runtime_error(message) {}
};

class JavaObject;
using JavaArg = std::variant<std::string, JavaObject>;

enum class JavaResult { Void, Bool, Text, Object };

// A Java object: null, or an instance of a named class. Copies name the same instance.
class JavaObject {
  public:
    JavaObject() = default;  // null
    // Constructs an instance of `className` on the Java side (the constructor may fail).
    template <class... A>
    explicit JavaObject(std::string className, A&&... args);

    bool isNull() const { return !identity_; }
    explicit operator bool() const { return !isNull(); }
    const std::string& className() const;
    uint64_t id() const { return identity_ ? identity_->id : 0; }
    friend bool operator==(const JavaObject& a, const JavaObject& b) { return a.id() == b.id(); }

    // Instance method; R is void, bool, std::string or JavaObject.
    template <class R = void, class... A>
    R call(const std::string& method, A&&... args) const;
    template <class R = void, class... A>
    R callStatic(const std::string& method, A&&... args) const;
    template <class R>
    R getStatic(const std::string& field) const;

    // An instance handle without running a constructor (for implementations' replies).
    static JavaObject standIn(std::string className);

  private:
    struct Identity {
        std::string className;
        uint64_t id;
    };
    std::shared_ptr<const Identity> identity_;
};

// A Java class, for its static methods and fields.
class JavaClass {
  public:
    explicit JavaClass(std::string className) : className_(std::move(className)) {}
    const std::string& className() const { return className_; }

    template <class R = void, class... A>
    R callStatic(const std::string& method, A&&... args) const;
    template <class R>
    R getStatic(const std::string& field) const;

  private:
    std::string className_;
};

// One call across the bridge, as an implementation receives it.
struct JavaCall {
    enum class Kind { Construct, Static, Instance, StaticField };
    Kind kind = Kind::Static;
    std::string className;
    std::string member;  // method or field; "<init>" for a constructor
    std::vector<JavaArg> args;
    JavaObject target;  // the instance of an instance call
    JavaResult result = JavaResult::Void;

    // "Class.member(args)" with texts quoted and objects as <Class#id>, for logs and tests.
    std::string describe() const;
};

using JavaValue = std::variant<std::monostate, bool, std::string, JavaObject>;

class JavaImplementation {
  public:
    virtual ~JavaImplementation() = default;
    // Answers one call; throwing JavaException is a failure of the Java side.
    virtual JavaValue invoke(const JavaCall& call) = 0;
};

// The desktop's answer to everything: false, "", an object of the called class; never throws.
class DesktopJava final : public JavaImplementation {
  public:
    JavaValue invoke(const JavaCall& call) override;
};

// A test double: records every call in order and answers as told. Attach it to one or more
// class names; replies are chosen by member name: queued replies first (in order), then the
// standing reply, then the desktop default.
class ScriptedJava final : public JavaImplementation,
                           public std::enable_shared_from_this<ScriptedJava> {
  public:
    static std::shared_ptr<ScriptedJava> create();
    // Registers this double for `className` (replacing whatever answered before).
    ScriptedJava& attach(const std::string& className);

    ScriptedJava& returns(const std::string& member, JavaValue value);
    ScriptedJava& fails(const std::string& member, std::string message);
    ScriptedJava& queueReply(const std::string& member, JavaValue value);
    ScriptedJava& queueFailure(const std::string& member, std::string message);

    const std::vector<JavaCall>& calls() const { return calls_; }
    std::vector<std::string> described() const;  // describe() of every call, in order
    int count(const std::string& member) const;
    void clearCalls() { calls_.clear(); }

    JavaValue invoke(const JavaCall& call) override;

  private:
    ScriptedJava() = default;
    struct Reply {
        bool fail = false;
        JavaValue value;
        std::string message;
    };
    std::vector<JavaCall> calls_;
    std::map<std::string, Reply> standing_;
    std::map<std::string, std::deque<Reply>> queued_;
};

// The registry of implementations by Java class name.
class JavaBridge {
  public:
    static void registerClass(const std::string& className,
                              std::shared_ptr<JavaImplementation> implementation);
    static void unregisterClass(const std::string& className);
    // Forgets every registration: all classes answer like the desktop again.
    static void reset();

    // Routes a call to its class's implementation and checks the result type.
    static JavaValue dispatch(const JavaCall& call);
};

// ---- templates ----

namespace detail {
template <class R>
constexpr JavaResult javaResultOf() {
    if constexpr (std::is_void_v<R>) {
        return JavaResult::Void;
    } else if constexpr (std::is_same_v<R, bool>) {
        return JavaResult::Bool;
    } else if constexpr (std::is_same_v<R, std::string>) {
        return JavaResult::Text;
    } else {
        static_assert(std::is_same_v<R, JavaObject>,
                      "Java results are void, bool, std::string or JavaObject");
        return JavaResult::Object;
    }
}

template <class R>
R javaUnwrap(JavaValue&& value) {
    if constexpr (std::is_void_v<R>) {
        (void)value;
    } else {
        return std::get<R>(std::move(value));  // dispatch has checked the type
    }
}

template <class... A>
std::vector<JavaArg> javaArgs(A&&... args) {
    std::vector<JavaArg> out;
    out.reserve(sizeof...(A));
    (out.emplace_back(JavaArg(std::forward<A>(args))), ...);
    return out;
}

template <class R>
R javaRun(JavaCall::Kind kind, std::string className, std::string member, std::vector<JavaArg> args,
          JavaObject target) {
    JavaCall c;
    c.kind = kind;
    c.className = std::move(className);
    c.member = std::move(member);
    c.args = std::move(args);
    c.target = std::move(target);
    c.result = javaResultOf<R>();
    return javaUnwrap<R>(JavaBridge::dispatch(c));
}

void javaConstruct(JavaObject& self, const std::string& className, std::vector<JavaArg> args);
}  // namespace detail

template <class... A>
JavaObject::JavaObject(std::string className, A&&... args) {
    detail::javaConstruct(*this, className, detail::javaArgs(std::forward<A>(args)...));
}

template <class R, class... A>
R JavaObject::call(const std::string& method, A&&... args) const {
    if (isNull()) {
        throw JavaException("call of " + method + " on a null Java object");
    }
    return detail::javaRun<R>(JavaCall::Kind::Instance, className(), method,
                              detail::javaArgs(std::forward<A>(args)...), *this);
}

template <class R, class... A>
R JavaObject::callStatic(const std::string& method, A&&... args) const {
    if (isNull()) {
        throw JavaException("static call of " + method + " on a null Java object");
    }
    return JavaClass(className()).callStatic<R>(method, std::forward<A>(args)...);
}

template <class R>
R JavaObject::getStatic(const std::string& field) const {
    if (isNull()) {
        throw JavaException("static field " + field + " of a null Java object");
    }
    return JavaClass(className()).getStatic<R>(field);
}

template <class R, class... A>
R JavaClass::callStatic(const std::string& method, A&&... args) const {
    return detail::javaRun<R>(JavaCall::Kind::Static, className_, method,
                              detail::javaArgs(std::forward<A>(args)...), JavaObject());
}

template <class R>
R JavaClass::getStatic(const std::string& field) const {
    static_assert(!std::is_void_v<R>, "a field has a value");
    return detail::javaRun<R>(JavaCall::Kind::StaticField, className_, field, {}, JavaObject());
}

}  // namespace bk
