#include "engine/io/prefs.h"

#include <variant>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"

namespace bk {
namespace {
using Value = std::variant<int32_t, float, std::string>;

struct PrefsState {
    bool loaded = false;
    bool dirty = false;
    std::string path;
    std::map<std::string, Value> values;
    int flushes = 0;
};

PrefsState& st() {
    static PrefsState s;
    return s;
}
}  // namespace

std::string Prefs::path() {
    if (!st().path.empty()) {
        return st().path;
    }
    return Files::join(Files::dataDir(), "prefs.json");
}

void Prefs::setPath(std::string p) {
    st() = PrefsState{};
    st().path = std::move(p);
}

void Prefs::reset() {
    st() = PrefsState{};
}

int Prefs::flushCount() {
    return st().flushes;
}

void Prefs::ensureLoaded() {
    auto& s = st();
    if (s.loaded) {
        return;
    }
    s.loaded = true;
    const std::string file = path();
    auto text = Files::readText(file);
    if (!text) {
        return;  // no file yet: a new player
    }
    auto j = parseJson(*text);
    bool shapeOk = j && j->is_object();
    if (shapeOk) {
        for (const char* section : {"ints", "floats", "strings"}) {
            if (j->contains(section) && !(*j)[section].is_object()) {
                shapeOk = false;
            }
        }
    }
    if (!shapeOk) {
        std::string aside = Files::keepAside(file);
        Log::error("Preferences file " + file + " is unreadable; kept aside as " +
                   (aside.empty() ? std::string("(could not move)") : aside) +
                   "; starting with empty preferences");
        return;
    }
    if (auto it = j->find("ints"); it != j->end()) {
        for (auto& [k, v] : it->items()) {
            if (v.is_number_integer()) {
                auto x = v.get<int64_t>();
                if (x >= INT32_MIN && x <= INT32_MAX) {
                    s.values[k] = static_cast<int32_t>(x);
                }
            }
        }
    }
    if (auto it = j->find("floats"); it != j->end()) {
        for (auto& [k, v] : it->items()) {
            if (v.is_number()) {
                s.values[k] = v.get<float>();
            }
        }
    }
    if (auto it = j->find("strings"); it != j->end()) {
        for (auto& [k, v] : it->items()) {
            if (v.is_string()) {
                s.values[k] = v.get<std::string>();
            }
        }
    }
}

int32_t Prefs::getInt(const std::string& key, int32_t defaultValue) {
    ensureLoaded();
    auto it = st().values.find(key);
    if (it != st().values.end()) {
        if (auto p = std::get_if<int32_t>(&it->second)) {
            return *p;
        }
    }
    return defaultValue;
}

float Prefs::getFloat(const std::string& key, float defaultValue) {
    ensureLoaded();
    auto it = st().values.find(key);
    if (it != st().values.end()) {
        if (auto p = std::get_if<float>(&it->second)) {
            return *p;
        }
    }
    return defaultValue;
}

std::string Prefs::getString(const std::string& key, const std::string& defaultValue) {
    ensureLoaded();
    auto it = st().values.find(key);
    if (it != st().values.end()) {
        if (auto p = std::get_if<std::string>(&it->second)) {
            return *p;
        }
    }
    return defaultValue;
}

void Prefs::setInt(const std::string& key, int32_t value) {
    ensureLoaded();
    auto& v = st().values[key];
    if (auto p = std::get_if<int32_t>(&v); p == nullptr || *p != value) {
        v = value;
        st().dirty = true;
    }
}

void Prefs::setFloat(const std::string& key, float value) {
    ensureLoaded();
    st().values[key] = value;
    st().dirty = true;
}

void Prefs::setString(const std::string& key, const std::string& value) {
    ensureLoaded();
    st().values[key] = value;
    st().dirty = true;
}

bool Prefs::hasKey(const std::string& key) {
    ensureLoaded();
    return st().values.count(key) != 0;
}

void Prefs::deleteKey(const std::string& key) {
    ensureLoaded();
    if (st().values.erase(key) != 0) {
        st().dirty = true;
    }
}

void Prefs::deleteAll() {
    ensureLoaded();
    st().values.clear();
    st().dirty = true;
}

bool Prefs::dirty() {
    return st().dirty;
}

bool Prefs::flush() {
    ensureLoaded();
    auto& s = st();
    if (!s.dirty) {
        return true;
    }
    Json ints = Json::object();
    Json floats = Json::object();
    Json strings = Json::object();
    for (const auto& [k, v] : s.values) {
        if (auto i = std::get_if<int32_t>(&v)) {
            ints[k] = *i;
        } else if (auto f = std::get_if<float>(&v)) {
            floats[k] = *f;
        } else {
            strings[k] = std::get<std::string>(v);
        }
    }
    Json all = Json::object();
    all["ints"] = std::move(ints);
    all["floats"] = std::move(floats);
    all["strings"] = std::move(strings);
    if (!Files::writeAtomic(path(), all.dump(1, '\t', false, Json::error_handler_t::replace))) {
        return false;
    }
    s.dirty = false;
    ++s.flushes;
    return true;
}

}  // namespace bk
