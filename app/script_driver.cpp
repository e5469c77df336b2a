#include "app/script_driver.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/platform/platform_messages.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_frame.h"
#include "engine/world/screen.h"

namespace app {

namespace {
bool parseDouble(const std::string& s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
bool parseLong(std::string s, long long& out) {
    if (!s.empty() && s[0] == '+') {
        s.erase(0, 1);
    }
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}
// A script counts window pixels from the top-left corner, y down, as screenshots and pointer
// APIs do; the engine's pointer counts from the lower-left, y up.
bk::Vec2 fromWindow(double x, double y) {
    return {static_cast<float>(x),
            static_cast<float>(bk::Screen::height()) - static_cast<float>(y)};
}
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) {
        return "";
    }
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}
const bk::Text* textOf(const bk::GameObject& g) {
    if (auto* t = g.getComponent<bk::Text>()) {
        return t;
    }
    return g.getComponentInChildren<bk::Text>();
}
}  // namespace

bool pressObject(const std::string& path, std::string& why) {
    bk::GameObject* g = bk::GameObject::find(path);
    if (g == nullptr) {
        why = "no active object at that path (scene " + bk::SceneManager::activeSceneName() + ")";
        return false;
    }
    auto p = bk::Ui::screenCenterOf(*g);
    if (!p) {
        why = "the object has no place on the screen";
        return false;
    }
    pressAt(*p);
    return true;
}

// Nothing has happened yet when this returns: a caller must let a frame run before it looks at the
// effect, as beforeFrame does with waitFrames(1).
void pressAt(bk::Vec2 screen) {
    bk::Pointer::pushDown(screen);
    bk::Pointer::pushUp(screen);
}

void dragBetween(bk::Vec2 from, bk::Vec2 to) {
    bk::Pointer::pushDown(from);
    bk::Pointer::pushMove(to);
    bk::Pointer::pushUp(to);
}

std::optional<ScriptDriver> ScriptDriver::load(const std::string& path, std::string& error) {
    auto text = bk::Files::readText(path);
    if (!text) {
        error = "cannot read script " + path;
        return std::nullopt;
    }
    return parse(*text, path, error);
}

std::optional<ScriptDriver> ScriptDriver::parse(const std::string& text, const std::string& name,
                                                std::string& error) {
    ScriptDriver d;
    d.name_ = name;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#') {
            continue;
        }
        ScriptLine sl;
        sl.number = number;
        std::istringstream words(line);
        words >> sl.verb;
        std::string w;
        while (words >> w) {
            sl.args.push_back(w);
        }
        size_t afterVerb = line.find_first_of(" \t");
        std::string tail = afterVerb == std::string::npos ? "" : trim(line.substr(afterVerb));
        size_t afterFirst = tail.find_first_of(" \t");
        sl.rest = afterFirst == std::string::npos ? "" : trim(tail.substr(afterFirst));
        auto bad = [&](const std::string& why) {
            error = name + ":" + std::to_string(number) + ": " + why + ": " + line;
            return std::nullopt;
        };
        const std::string& v = sl.verb;
        size_t n = sl.args.size();
        double dv = 0.0;
        long long lv = 0;
        if (v == "wait") {
            if (n != 1 || !parseDouble(sl.args[0], dv) || dv < 0.0) {
                return bad("wait takes seconds");
            }
        } else if (v == "frames") {
            if (n != 1 || !parseLong(sl.args[0], lv) || lv < 0) {
                return bad("frames takes a count");
            }
        } else if (v == "tap" || v == "screenshot" || v == "expect-scene" || v == "expect-object" ||
                   v == "expect-no-object") {
            if (n != 1) {
                return bad(v + " takes one argument");
            }
        } else if (v == "tap-at") {
            double x = 0.0;
            double y = 0.0;
            if (n != 2 || !parseDouble(sl.args[0], x) || !parseDouble(sl.args[1], y)) {
                return bad("tap-at takes x and y in pixels");
            }
        } else if (v == "drag") {
            double c[4] = {};
            if (n != 4 || !parseDouble(sl.args[0], c[0]) || !parseDouble(sl.args[1], c[1]) ||
                !parseDouble(sl.args[2], c[2]) || !parseDouble(sl.args[3], c[3])) {
                return bad("drag takes x1 y1 x2 y2 in pixels");
            }
        } else if (v == "expect-text") {
            if (n < 1) {
                return bad("expect-text takes a path and a text");
            }
        } else if (v == "reply") {
            if (n < 2) {
                return bad("reply takes an object's name, a method and a text");
            }
        } else if (v == "set-clock") {
            if (n != 1 || !parseLong(sl.args[0], lv)) {
                return bad("set-clock takes a number of seconds such as +3600");
            }
        } else if (v == "focus" || v == "pause" || v == "resume" || v == "quit") {
            if (n != 0) {
                return bad(v + " takes no argument");
            }
        } else {
            return bad("unknown command");
        }
        d.lines_.push_back(std::move(sl));
    }
    return d;
}

// The finished status it returns lets beforeFrame report a failure and stop in one statement.
ScriptDriver::Status ScriptDriver::fail(const ScriptLine& line, const std::string& message) {
    std::fprintf(stderr, "%s:%d: %s\n", name_.c_str(), line.number, message.c_str());
    return {true, 1};
}

void ScriptDriver::waitFrames(int n) {
    framesLeft_ = n;
}

ScriptDriver::Status ScriptDriver::beforeFrame() {
    while (true) {
        if (framesLeft_ > 0) {
            --framesLeft_;
            return {};
        }
        if (quitAfterFrame_) {
            return {true, 0};
        }
        if (waitingTime_) {
            if (bk::Time::unscaledTime() + 1e-9 < untilTime_) {
                return {};
            }
            waitingTime_ = false;
        }
        if (next_ >= lines_.size()) {
            return {true, 0};
        }
        const ScriptLine& l = lines_[next_++];
        const std::string& v = l.verb;
        if (v == "wait") {
            double s = 0.0;
            parseDouble(l.args[0], s);
            waitingTime_ = true;
            untilTime_ = bk::Time::unscaledTime() + s;
        } else if (v == "frames") {
            long long n = 0;
            parseLong(l.args[0], n);
            waitFrames(static_cast<int>(n));
        } else if (v == "tap") {
            std::string why;
            if (!pressObject(l.args[0], why)) {
                return fail(l, "tap " + l.args[0] + ": " + why);
            }
            waitFrames(1);
        } else if (v == "tap-at") {
            double x = 0.0;
            double y = 0.0;
            parseDouble(l.args[0], x);
            parseDouble(l.args[1], y);
            pressAt(fromWindow(x, y));
            waitFrames(1);
        } else if (v == "drag") {
            double c[4] = {};
            for (size_t i = 0; i < 4; ++i) {
                parseDouble(l.args[i], c[i]);
            }
            dragBetween(fromWindow(c[0], c[1]), fromWindow(c[2], c[3]));
            waitFrames(1);
        } else if (v == "screenshot") {
            std::string file = l.args[0];
            if (file.size() < 4 || file.substr(file.size() - 4) != ".png") {
                file += ".png";
            }
            std::string dir = screenshotDir.empty() ? "." : screenshotDir;
            bk::Files::makeDirs(dir);
            std::string path = (std::filesystem::path(dir) / file).string();
            if (!capture || !capture(path)) {
                return fail(l, "screenshot " + path + ": no screen to capture");
            }
            waitFrames(1);
        } else if (v == "expect-scene") {
            std::string now = bk::SceneManager::activeSceneName();
            if (now != l.args[0]) {
                return fail(l, "expect-scene " + l.args[0] + ": the active scene is " +
                                   (now.empty() ? "(none)" : now));
            }
        } else if (v == "expect-object" || v == "expect-no-object") {
            const bool there = bk::GameObject::find(l.args[0]) != nullptr;
            if (there != (v == "expect-object")) {
                return fail(l, v + " " + l.args[0] +
                                   (there ? ": an active object is at that path"
                                          : ": no active object at that path"));
            }
        } else if (v == "expect-text") {
            bk::GameObject* g = bk::GameObject::find(l.args[0]);
            if (g == nullptr) {
                return fail(l, "expect-text " + l.args[0] + ": no active object at that path");
            }
            const bk::Text* t = textOf(*g);
            if (t == nullptr) {
                return fail(l, "expect-text " + l.args[0] + ": the object has no text");
            }
            if (t->text() != l.rest) {
                return fail(l, "expect-text " + l.args[0] + ": expected \"" + l.rest +
                                   "\" but it reads \"" + t->text() + "\"");
            }
        } else if (v == "reply") {
            // As the Java side answers: queued now, delivered at the start of the next frame to
            // the object of that name, and only to its registered reply handlers.
            const size_t gap = l.rest.find_first_of(" \t");
            const std::string text = gap == std::string::npos ? "" : trim(l.rest.substr(gap));
            bk::PlatformMessages::post(l.args[0], l.args[1], text);
            waitFrames(1);
        } else if (v == "set-clock") {
            long long s = 0;
            parseLong(l.args[0], s);
            bk::DeviceClock::addOffset(static_cast<int64_t>(s));
        } else if (v == "focus") {
            bk::Engine::postApplicationFocus(true);
            waitFrames(1);
        } else if (v == "pause") {
            bk::Engine::postApplicationFocus(false);
            bk::Engine::postApplicationPause(true);
            waitFrames(1);
        } else if (v == "resume") {
            bk::Engine::postApplicationPause(false);
            bk::Engine::postApplicationFocus(true);
            waitFrames(1);
        } else if (v == "quit") {
            bk::Engine::requestQuit();
            waitFrames(1);
            quitAfterFrame_ = true;
        }
    }
}

}  // namespace app
