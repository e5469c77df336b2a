#pragma once
// The key-value preference store: integers, floats and texts. Reads give the caller's default
// for an absent key; writes stay in memory until flush(), which replaces the file atomically.
// A file that does not parse is logged, kept aside as "<file>.corrupt" and treated as empty.

#include <cstdint>
#include <map>
#include <string>

namespace bk {

class Prefs {
  public:
    static int32_t getInt(const std::string& key, int32_t defaultValue = 0);
    static float getFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string getString(const std::string& key, const std::string& defaultValue = "");
    static void setInt(const std::string& key, int32_t value);
    static void setFloat(const std::string& key, float value);
    static void setString(const std::string& key, const std::string& value);
    static bool hasKey(const std::string& key);
    static void deleteKey(const std::string& key);
    static void deleteAll();
    // Writes the file when something changed; false (logged) when the write failed, in which
    // case the old file and the values in memory are kept.
    static bool flush();
    static bool dirty();

    // The file, "<data folder>/prefs.json" unless set.
    static std::string path();
    static void setPath(std::string path);
    // Forget everything in memory; the next access reads the file again.
    static void reset();
    static int flushCount();

  private:
    static void ensureLoaded();
};

}  // namespace bk
