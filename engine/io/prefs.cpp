/*
 * Keeps typed preferences in one in-memory map and moves them to and from a JSON file with three
 * sections. Getters, setters and deletes call ensureLoaded first, so the file is read on first
 * use, with the previous generation as the fallback. Changes set a dirty flag; flush hands over to
 * the commit code, for which pendingText supplies the text and markWritten clears the flag
 * afterwards. parsePrefs and serialise are the two halves of the format and must agree on the
 * section names and shapes.
 */
#include "engine/io/prefs.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/log.h"
#include "engine/io/commit.h"
#include "engine/io/files.h"
#include "engine/io/json.h"

namespace bk {
namespace {
using Value = std::variant<int32_t, float, std::string>;
// The file is read and written with the sorted (map-backed) JSON object: an insertion-ordered
// object looks every key up linearly, which made 100,000 keys take a minute.
using PrefsJson = nlohmann::json;

// `loaded` means that loading was attempted, not that a file was found; `dirty` means that a flush
// has something to write. An empty `path` selects the default location.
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

// Parses a preference file's text into `out`; false when it is not one. Entries of the wrong
// type are left out and counted in `skipped`.
bool parsePrefs(const std::string& text, std::map<std::string, Value>& out, int& skipped) {
    // PrefsJson is parsed here directly and not through parseJson, so the depth limit has to be
    // applied separately, and before the recursive library code runs.
    if (!jsonDepthWithin(text)) {
        return false;  // nested past anything the game writes: not a preference file
    }
    PrefsJson j = PrefsJson::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded() || !j.is_object()) {
        return false;
    }
    // The game always writes all three sections: a file without them is not one of ours.
    for (const char* section : {"ints", "floats", "strings"}) {
        // The contains test must come first: operator[] on a mutable object would insert a null
        // member for a missing section.
        if (!j.contains(section) || !j[section].is_object()) {
            return false;
        }
    }
    // The outputs are touched only once the shape is accepted, so a false return leaves the
    // caller's map and count as they were.
    skipped = 0;
    out.clear();
    if (auto it = j.find("ints"); it != j.end()) {
        for (auto& [k, v] : it->items()) {
            // The parser stores non-negative integers as unsigned, and is_number_integer is true
            // for those too, so this case goes first. Read as int64_t, 18446744073709551615 would
            // become -1 and pass the range test; here it is compared unsigned and skipped, as is
            // 2147483648.
            if (v.is_number_unsigned()) {
                if (v.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)) {
                    out[k] = static_cast<int32_t>(v.get<uint64_t>());
                    continue;
                }
            } else if (v.is_number_integer()) {
                const auto x = v.get<int64_t>();
                if (x >= INT32_MIN && x <= INT32_MAX) {
                    out[k] = static_cast<int32_t>(x);
                    continue;
                }
            }
            ++skipped;
        }
    }
    if (auto it = j.find("floats"); it != j.end()) {
        for (auto& [k, v] : it->items()) {
            // Whole numbers are accepted as well, so a 3 in this section loads as 3.0f.
            if (v.is_number()) {
                const double d = v.get<double>();
                // The bound is the largest finite float. A double beyond it, such as 1e39, has no
                // defined conversion to float, so it is counted as skipped.
                if (std::isfinite(d) && std::fabs(d) <= 3.4028234663852886e38) {
                    out[k] = static_cast<float>(d);
                    continue;
                }
            }
            ++skipped;
        }
    }
    if (auto it = j.find("strings"); it != j.end()) {
        for (auto& [k, v] : it->items()) {
            if (v.is_string()) {
                // The sections share one map, so a key that occurs in several keeps the value read
                // last: 1 in "ints" and "x" in "strings" loads as "x".
                out[k] = v.get<std::string>();
                continue;
            }
            ++skipped;
        }
    }
    return true;
}

std::string serialise(const std::map<std::string, Value>& values) {
    // Each section starts as an object, not as a default null, because parsePrefs refuses a file
    // whose empty section is anything but {}.
    PrefsJson ints = PrefsJson::object();
    PrefsJson floats = PrefsJson::object();
    PrefsJson strings = PrefsJson::object();
    for (const auto& [k, v] : values) {
        if (auto i = std::get_if<int32_t>(&v)) {
            ints[k] = *i;
        } else if (auto f = std::get_if<float>(&v)) {
            // The float widens to a double, which holds it exactly, so narrowing it at the next
            // load gives the same float back.
            floats[k] = *f;
        } else {
            strings[k] = std::get<std::string>(v);
        }
    }
    PrefsJson all = PrefsJson::object();
    all["ints"] = std::move(ints);
    all["floats"] = std::move(floats);
    all["strings"] = std::move(strings);
    // Every key and text was checked when it was set; `replace` is only a last guard.
    return all.dump(1, '\t', false, PrefsJson::error_handler_t::replace);
}

// Setters call this before they touch the map, so a refused key leaves no entry behind.
// Replacement at dump time would be no substitute: two different bad keys could turn into the same
// text and merge.
bool keyOk(const std::string& key, const char* what) {
    if (isValidUtf8(key)) {
        return true;
    }
    Log::error(std::string("Prefs: a key that is not UTF-8 text cannot be stored; the ") + what +
               " is not set");
    return false;
}

// Takes the previous generation of the file when it is sound: it becomes the file again at
// once, so that a kill cannot leave the folder without one.
bool takePreviousGeneration(const std::string& file) {
    const std::string prev = Commit::previousPath(file);
    auto text = Files::readText(prev);
    if (!text) {
        return false;
    }
    std::map<std::string, Value> values;
    int skipped = 0;
    if (!parsePrefs(*text, values, skipped)) {
        Log::error("Preferences: the previous generation " + prev + " is unreadable too");
        return false;
    }
    // The original text is written back, not a fresh serialisation, so entries that parsePrefs
    // skipped stay in the file.
    if (!Files::writeAtomic(file, *text)) {
        Log::error("Preferences: the previous generation could not be put back; using it anyway");
    }
    st().values = std::move(values);
    Log::warning("Preferences: loaded the previous generation " + prev);
    return true;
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
    Commit::reset();
}

int Prefs::flushCount() {
    return st().flushes;
}

void Prefs::ensureLoaded() {
    auto& s = st();
    if (s.loaded) {
        return;
    }
    // Set before the work starts, so a nested call returns at once and a failed load is not
    // repeated on every access.
    s.loaded = true;
    Commit::ensureRecovered(Files::dataDir());
    const std::string file = path();
    if (!Files::exists(file)) {
        return;  // no file yet: a new player
    }
    auto text = Files::readText(file);  // nullopt for a folder or an unreadable file
    int skipped = 0;
    if (text && parsePrefs(*text, s.values, skipped)) {
        if (skipped > 0) {
            Log::error("Preferences file " + file + ": " + std::to_string(skipped) +
                       " entries of the wrong type or out of range are ignored");
        }
        return;
    }
    s.values.clear();
    std::string aside = Files::keepAside(file);
    Log::error("Preferences file " + file + " is unreadable; kept aside as " +
               (aside.empty() ? std::string("(could not move)") : aside));
    if (!takePreviousGeneration(file)) {
        Log::error("Preferences: no sound previous generation; starting with empty preferences");
    }
}

// Parsing goes into a local map so that a refused text cannot disturb the store. Setting `loaded`
// keeps a later access from replacing these values with the file's.
bool Prefs::loadText(const std::string& text) {
    std::map<std::string, Value> values;
    int skipped = 0;
    if (!parsePrefs(text, values, skipped)) {
        return false;
    }
    auto& s = st();
    s.loaded = true;
    s.values = std::move(values);
    return true;
}

bool Prefs::restorePreviousGeneration(const std::string& why) {
    // Loading comes first because takePreviousGeneration does not set `loaded`; otherwise the next
    // access would load again over the restored values.
    ensureLoaded();
    const std::string file = path();
    if (!Files::exists(Commit::previousPath(file))) {
        return false;
    }
    // Check the previous one before the current one moves.
    auto prev = Files::readText(Commit::previousPath(file));
    std::map<std::string, Value> values;
    int skipped = 0;
    if (!prev || !parsePrefs(*prev, values, skipped)) {
        return false;
    }
    if (Files::exists(file)) {
        std::string aside = Files::keepAside(file);
        Log::error("Preferences file " + file + ": " + why + "; kept aside as " +
                   (aside.empty() ? std::string("(could not move)") : aside));
    }
    if (!takePreviousGeneration(file)) {
        return false;
    }
    // Unsaved changes went away with the replaced values, so there is nothing left to flush.
    st().dirty = false;
    return true;
}

int32_t Prefs::getInt(const std::string& key, int32_t defaultValue) {
    ensureLoaded();
    auto it = st().values.find(key);
    if (it != st().values.end()) {
        // Types are not converted: a key stored as a float gives the default here, even if it
        // holds 2.0. The other getters work the same way.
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
    if (!keyOk(key, "integer")) {
        return;
    }
    auto& v = st().values[key];
    if (auto p = std::get_if<int32_t>(&v); p == nullptr || *p != value) {
        v = value;
        st().dirty = true;
    }
}

void Prefs::setFloat(const std::string& key, float value) {
    ensureLoaded();
    if (!keyOk(key, "float")) {
        return;
    }
    // The library would write such a value as null, which parsePrefs skips, so the key would
    // vanish at the next load.
    if (!std::isfinite(value)) {
        Log::error("Prefs: " + key +
                   ": NaN and infinity cannot be stored; the key keeps its value");
        return;
    }
    // The assignment replaces the type along with the value, so a key belongs to one section at a
    // time.
    st().values[key] = value;
    st().dirty = true;
}

void Prefs::setString(const std::string& key, const std::string& value) {
    ensureLoaded();
    if (!keyOk(key, "text")) {
        return;
    }
    if (!isValidUtf8(value)) {
        Log::error("Prefs: " + key + ": a text that is not UTF-8 cannot be stored; the key keeps " +
                   "its value");
        return;
    }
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

std::optional<std::string> Prefs::pendingText() {
    auto& s = st();
    // Does not load the file: a store that was never read has no changes to write. The dirty flag
    // stays set until markWritten, so a failed write can be tried again.
    if (!s.loaded || !s.dirty) {
        return std::nullopt;
    }
    return serialise(s.values);
}

// No value may change between pendingText and this call, or that change would count as written
// without being in the text.
void Prefs::markWritten() {
    st().dirty = false;
    ++st().flushes;
}

bool Prefs::flush() {
    ensureLoaded();
    return Commit::commitPending();
}

}  // namespace bk
