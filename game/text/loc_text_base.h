#pragma once
// Base of the text tables: a table answers whether it holds a key, and with which text.

#include <string>
#include <string_view>

#include "game/text/text_map.h"

// A table of texts by key; each language's table derives from it. Not copyable.
class LocTextBase {
  public:
    virtual ~LocTextBase() = default;
    LocTextBase(const LocTextBase&) = delete;
    LocTextBase& operator=(const LocTextBase&) = delete;

    // The table's map from key to text. The base answers with its own one-entry map; every
    // table overrides this with its merged map, built at the first call.
    virtual const TextMap& GetDictionary();

    // The text of `key` (also when that text is empty). A key the table lacks is logged at
    // error level and the caller's `defaultValue` is returned unchanged. Keys compare exactly.
    std::string GetString(std::string_view key, std::string_view defaultValue);

  protected:
    LocTextBase();

    // Folds case; no table reads it, since every table overrides GetDictionary.
    TextMap _BaseDictionary{true};
};
