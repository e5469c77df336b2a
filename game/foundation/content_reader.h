#pragma once
// Reading one content file and noting every fault with where it was found, so that
// `--check-content` can list all of them at once. Every content loader (items and recipes,
// rooms, the build catalogue, missions and achievements, dungeons and monsters) reads through
// this, so a fault reads the same wherever it is: "<file> <where>: <what>".
//
// A getter that finds a fault notes it and returns the caller's fallback; it never throws.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/io/json.h"

// Lives for one file's load; the problem list is the caller's and outlives it.
class ContentReader {
  public:
    // `file` names the content file in every problem noted.
    ContentReader(std::string file, std::vector<std::string>& problems)
        : file_(std::move(file)), problems_(problems) {}

    // Notes "<file> <where>: <what>"; ok() turns false for good.
    void problem(const std::string& where, const std::string& what);
    // No problem noted yet; the file's name.
    bool ok() const { return ok_; }
    const std::string& file() const { return file_; }

    // The file at `path` as a JSON object; nullopt (noted) when it cannot be read or is not one.
    std::optional<bk::Json> parse(const std::string& path);
    // The same for this reader's file inside `dir`.
    std::optional<bk::Json> parseIn(const std::string& dir);

    // Whether `e` is an object (noted when not).
    bool object(const bk::Json& e, const std::string& where);
    // Notes every key of `obj` that is not in `allowed`.
    void onlyKeys(const bk::Json& obj, const std::string& where,
                  const std::set<std::string>& allowed);

    // A required integer within min..max; `fallback` when it is missing or wrong.
    int integer(const bk::Json& obj, const std::string& where, const char* key, int min, int max,
                int fallback = 0);
    // An integer that may be left out (then `fallback`, unnoted); within min..max when given.
    int optionalInteger(const bk::Json& obj, const std::string& where, const char* key,
                        int fallback, int min, int max);
    // true or false; false when left out.
    bool flag(const bk::Json& obj, const std::string& where, const char* key);
    // A text; `required` notes a missing one. Empty when missing or wrong.
    std::string text(const bk::Json& obj, const std::string& where, const char* key,
                     bool required = true);
    // A text that must be there and not be empty.
    std::string nonEmptyText(const bk::Json& obj, const std::string& where, const char* key);

    // One of `names`, by its text; `fallback` when missing (noted only when `required`) or
    // unknown (always noted).
    template <class E>
    E choice(const bk::Json& obj, const std::string& where, const char* key, E fallback,
             const std::map<std::string, E>& names, bool required = true) {
        const std::string v = text(obj, where, key, required);
        if (v.empty()) {
            return fallback;
        }
        auto it = names.find(v);
        if (it == names.end()) {
            problem(where, std::string(key) + " has no value " + v);
            return fallback;
        }
        return it->second;
    }

    // The array under `key`; null (noted) when it is missing or not an array.
    const bk::Json* list(const bk::Json& obj, const std::string& where, const char* key);

  private:
    std::string file_;
    std::vector<std::string>& problems_;
    bool ok_ = true;
};
