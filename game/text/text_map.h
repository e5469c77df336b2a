#pragma once
// The maps behind the text tables. Every key and text is a literal in code, so the maps hold
// views of those literals: building a table copies no text.

#include <cstddef>
#include <span>
#include <string_view>
#include <unordered_map>

// Hash and equality of text keys: exact by default; the base table's own map folds ASCII case.
struct TextKeyHash {
    bool ignoreCase = false;
    std::size_t operator()(std::string_view key) const;
};
// The equality that goes with it.
struct TextKeyEqual {
    bool ignoreCase = false;
    bool operator()(std::string_view a, std::string_view b) const;
};

// A map from key to text that holds views: the literals it points at must outlive it.
class TextMap {
  public:
    // The map held: views of keys to views of texts, keyed as the constructor asks.
    using Map = std::unordered_map<std::string_view, std::string_view, TextKeyHash, TextKeyEqual>;

    // `ignoreCase` folds ASCII case in keys.
    explicit TextMap(bool ignoreCase = false);

    // Adds a pair; a key that is already present keeps its text and the addition fails (false).
    bool add(std::string_view key, std::string_view text);
    // The text of `key`, or nullptr when the key is absent.
    const std::string_view* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    std::size_t size() const { return map_.size(); }
    bool empty() const { return map_.empty(); }
    void clear() { map_.clear(); }
    void reserve(std::size_t n) { map_.reserve(n); }

    // Every pair, in no particular order.
    Map::const_iterator begin() const { return map_.begin(); }
    Map::const_iterator end() const { return map_.end(); }

  private:
    Map map_;
};

// One literal pair of a table.
struct TextEntry {
    std::string_view key;
    std::string_view text;
};
// A group's literals.
using TextEntries = std::span<const TextEntry>;

// Fills a group from its literals. A repeated key is a fault in the data: it is logged at error
// level ("Text key [K] is repeated in group G"), the first text is kept, and false is returned.
bool fillTextGroup(TextMap& group, TextEntries entries, std::string_view groupName);

// Adds the entries of `group` that `merged` lacks; a key already merged keeps its first text.
void combineTextGroup(TextMap& merged, const TextMap& group);
