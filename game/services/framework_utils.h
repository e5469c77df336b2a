#pragma once
// Small utilities of the publisher layer: the per-install random user id, and JSON reading
// and writing for its replies and configuration files.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/json.h"

namespace pellorks {

// A map of texts that keeps the order in which its keys first came (the order of a JSON
// object as written), as the restore answer's owned products are taken in that order.
class StringTable {
  public:
    // A key and its text.
    using Entry = std::pair<std::string, std::string>;

    // The text of `key`, or null when the table has no such key.
    const std::string* find(const std::string& key) const;
    // Whether the table holds `key`.
    bool contains(const std::string& key) const { return find(key) != nullptr; }
    // Adds the key at the end, or replaces its text where it stands.
    void set(const std::string& key, std::string value);
    const std::vector<Entry>& entries() const { return entries_; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    friend bool operator==(const StringTable&, const StringTable&) = default;

  private:
    std::vector<Entry> entries_;
};

// How a type is read from parsed JSON: nullopt when the JSON is not one. Specialise for
// records; StringTable is given (an object whose values are all texts).
template <class T>
struct JsonReader;

// Reads a JSON object whose values are all texts; nullopt for anything else.
template <>
struct JsonReader<StringTable> {
    static std::optional<StringTable> read(const bk::Json& j);
};

// The result of JsonDeserialize: the value when the text was a T; `error` set when the text
// was no valid JSON at all (valid JSON of another shape leaves both empty).
template <class T>
struct Deserialized {
    std::optional<T> value;
    std::string error;
};

// JSON and id helpers of the publisher layer.
class FrameworkUtils {
  public:
    // The id kept in the text preference "player-uuid"; made, stored and flushed the first
    // time: "android", "ios" or "player" by platform, then 32 lower-case hex digits.
    static std::string GetRandomUserId();

    // The value as JSON indented by two spaces; invalid UTF-8 is replaced, never thrown on.
    static std::string JsonSerialize(const bk::Json& value);

    // Strips byte-order marks from both ends, then reads the text as a T.
    template <class T>
    static Deserialized<T> JsonDeserialize(const std::string& text) {
        Deserialized<T> out;
        std::optional<bk::Json> parsed = parse(text, out.error);
        if (parsed) {
            out.value = JsonReader<T>::read(*parsed);
        }
        return out;
    }

    // The text without U+FEFF at either end (any number of them).
    static std::string stripByteOrderMarks(const std::string& text);

  private:
    static std::optional<bk::Json> parse(const std::string& text, std::string& error);
};

}  // namespace pellorks
