#pragma once
// Reading the progress records: every field of a stored record must be present and of its
// type. A record that fails is not loaded with a default in its place (rank 0 or index 0 name
// real catalogue entries); its readJson says false and the store drops it with a log line.

#include "engine/io/json.h"

namespace progression_fields {

// j[key] into `out` when it is an integer that fits an int; false (and `out` untouched) when
// the key is missing, not an integer, or out of range.
bool readInt(const bk::Json& j, const char* key, int& out);
// j[key] into `out` when it is true or false; false otherwise.
bool readBool(const bk::Json& j, const char* key, bool& out);

}  // namespace progression_fields
