/*
 * Stores the player id and turns text into JSON and back. Reading runs in steps: byte-order marks
 * are trimmed, the nesting depth is checked, parser exceptions become an error text, and a
 * JsonReader then decides whether the value has the wanted shape. StringTable keeps its keys in
 * insertion order by searching a plain vector.
 */
#include "game/services/framework_utils.h"

#include <cstdio>
#include <random>

#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "engine/platform/application.h"

namespace pellorks {

namespace {
constexpr const char* kUserIdKey = "player-uuid";
constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string randomHexDigits() {
    // A version-4 GUID: 122 random bits, the version and variant bits set.
    std::random_device device;
    std::mt19937_64 gen((static_cast<uint64_t>(device()) << 32) ^ device());
    uint64_t hi = gen();
    uint64_t lo = gen();
    // Overwrites the 13th hex digit with 4. The next line forces the top two bits of lo to binary
    // 10, so the 17th digit is 8, 9, a or b.
    hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    // Room for 32 digits and the terminating null; %016llx pads with leading zeros, so the length
    // is fixed.
    char buf[33];
    std::snprintf(buf, sizeof buf, "%016llx%016llx", static_cast<unsigned long long>(hi),
                  static_cast<unsigned long long>(lo));
    return buf;
}
}  // namespace

const std::string* StringTable::find(const std::string& key) const {
    for (const auto& e : entries_) {
        if (e.first == key) {
            // Points into the vector, so a later set that adds a key can leave this pointer
            // dangling.
            return &e.second;
        }
    }
    return nullptr;
}

void StringTable::set(const std::string& key, std::string value) {
    for (auto& e : entries_) {
        if (e.first == key) {
            e.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(key, std::move(value));
}

std::optional<StringTable> JsonReader<StringTable>::read(const bk::Json& j) {
    if (!j.is_object()) {
        return std::nullopt;
    }
    StringTable t;
    for (auto it = j.begin(); it != j.end(); ++it) {
        // One value of another kind rejects the whole object: {"a":"x","b":1} gives nullopt, not a
        // table with only "a". An empty object gives an empty table.
        if (!it.value().is_string()) {
            return std::nullopt;  // a map of texts holds only texts
        }
        t.set(it.key(), it.value().get<std::string>());
    }
    return t;
}

std::string FrameworkUtils::GetRandomUserId() {
    std::string id = bk::Prefs::getString(kUserIdKey, "");
    if (!id.empty()) {
        bk::Log::info(id);
        return id;
    }
    const bk::RuntimePlatform p = bk::Application::platform();
    const char* prefix = p == bk::RuntimePlatform::IPhonePlayer ? "ios"
                         : p == bk::RuntimePlatform::Android    ? "android"
                                                                : "player";
    id = prefix + randomHexDigits();
    bk::Prefs::setString(kUserIdKey, id);
    bk::Prefs::flush();
    return id;
}

std::string FrameworkUtils::JsonSerialize(const bk::Json& value) {
    return value.dump(2, ' ', false, bk::Json::error_handler_t::replace);
}

std::string FrameworkUtils::stripByteOrderMarks(const std::string& text) {
    std::string_view v = text;
    while (v.substr(0, kBom.size()) == kBom) {
        v.remove_prefix(kBom.size());
    }
    // The size test must come first: on a shorter text the unsigned subtraction would wrap and
    // substr would throw.
    while (v.size() >= kBom.size() && v.substr(v.size() - kBom.size()) == kBom) {
        v.remove_suffix(kBom.size());
    }
    return std::string(v);
}

std::optional<bk::Json> FrameworkUtils::parse(const std::string& text, std::string& error) {
    const std::string clean = stripByteOrderMarks(text);
    // Must precede the parser, so that text nested too deeply is refused before parsing starts.
    if (!bk::jsonDepthWithin(clean)) {
        error = "nested deeper than " + std::to_string(bk::kMaxJsonDepth) + " levels";
        return std::nullopt;
    }
    try {
        return bk::Json::parse(clean);
    } catch (const bk::Json::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

}  // namespace pellorks
