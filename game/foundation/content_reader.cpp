/*
 * Turns one content file into checked values, adding each fault to the caller's problem list
 * instead of stopping at the first. Parsing comes first and yields the root object; the getters
 * then look up one key at a time in an object the caller passes in. Every fault goes through
 * problem(), so the list and the ok flag change together.
 */
#include "game/foundation/content_reader.h"

#include <cstdint>

#include "engine/io/files.h"

void ContentReader::problem(const std::string& where, const std::string& what) {
    // With file "rooms.json", where "room 3" and what "missing id" this gives "rooms.json room 3:
    // missing id"; an empty where, used for faults of the whole file, gives "rooms.json: ...".
    problems_.push_back(file_ + (where.empty() ? "" : " " + where) + ": " + what);
    ok_ = false;
}

std::optional<bk::Json> ContentReader::parse(const std::string& path) {
    auto text = bk::Files::readText(path);
    if (!text) {
        problem("", "cannot be read at " + path);
        return std::nullopt;
    }
    // Measured on the raw text, before parseJson builds anything from it, so a file nested too
    // deeply never reaches the parser.
    if (!bk::jsonDepthWithin(*text)) {
        problem("", "nests deeper than " + std::to_string(bk::kMaxJsonDepth) + " levels");
        return std::nullopt;
    }
    auto j = bk::parseJson(*text);
    if (!j || !j->is_object()) {
        problem("", "is not a JSON object");
        return std::nullopt;
    }
    return j;
}

std::optional<bk::Json> ContentReader::parseIn(const std::string& dir) {
    // file_ is both the label in the problems and the path below dir.
    return parse(bk::Files::join(dir, file_));
}

bool ContentReader::object(const bk::Json& e, const std::string& where) {
    if (!e.is_object()) {
        problem(where, "is not an object");
        return false;
    }
    return true;
}

void ContentReader::onlyKeys(const bk::Json& obj, const std::string& where,
                             const std::set<std::string>& allowed) {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        if (allowed.count(it.key()) == 0) {
            problem(where, "unknown field " + it.key());
        }
    }
}

namespace {
// The integer at `it`, within min..max, else `fallback` with the fault noted.
int checkedInteger(ContentReader& r, bk::Json::const_iterator it, const std::string& where,
                   const char* key, int min, int max, int fallback) {
    // A number written with a fraction, such as 3.0, is refused too, not rounded.
    if (!it->is_number_integer()) {
        r.problem(where, std::string(key) + " must be an integer");
        return fallback;
    }
    // Compared as 64 bits and narrowed only after the range check: with 1..99, 3000000000 is noted
    // as outside instead of wrapping into some other int. Both bounds are allowed values.
    const auto v = it->get<int64_t>();
    if (v < min || v > max) {
        r.problem(where, std::string(key) + " is " + std::to_string(v) + ", outside " +
                             std::to_string(min) + ".." + std::to_string(max));
        return fallback;
    }
    return static_cast<int>(v);
}
}  // namespace

int ContentReader::integer(const bk::Json& obj, const std::string& where, const char* key, int min,
                           int max, int fallback) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        problem(where, std::string("missing ") + key);
        return fallback;
    }
    return checkedInteger(*this, it, where, key, min, max, fallback);
}

int ContentReader::optionalInteger(const bk::Json& obj, const std::string& where, const char* key,
                                   int fallback, int min, int max) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        // Only absence is silent; a value that is present is checked as strictly as a required
        // one. The fallback itself is not held to min..max.
        return fallback;
    }
    return checkedInteger(*this, it, where, key, min, max, fallback);
}

bool ContentReader::flag(const bk::Json& obj, const std::string& where, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        return false;
    }
    // The numbers 0 and 1 are noted as faults, not converted.
    if (!it->is_boolean()) {
        problem(where, std::string(key) + " must be true or false");
        return false;
    }
    return it->get<bool>();
}

std::string ContentReader::text(const bk::Json& obj, const std::string& where, const char* key,
                                bool required) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        if (required) {
            problem(where, std::string("missing ") + key);
        }
        return {};
    }
    // A wrong type is noted even when the text is optional.
    if (!it->is_string()) {
        problem(where, std::string(key) + " must be a text");
        return {};
    }
    return it->get<std::string>();
}

std::string ContentReader::nonEmptyText(const bk::Json& obj, const std::string& where,
                                        const char* key) {
    auto it = obj.find(key);
    // The end test must come first, since the later ones dereference it.
    if (it == obj.end() || !it->is_string() || it->get<std::string>().empty()) {
        problem(where, std::string(key) + " must be a text");
        return {};
    }
    return it->get<std::string>();
}

const bk::Json* ContentReader::list(const bk::Json& obj, const std::string& where,
                                    const char* key) {
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_array()) {
        problem(where, std::string("missing list ") + key);
        return nullptr;
    }
    // Points into obj, so it is valid only while obj lives unchanged. An empty array is returned
    // as a list, not as null.
    return &*it;
}
