#pragma once
// The key-value preference store: integers, floats and texts. Reads give the caller's default
// for an absent key; writes stay in memory until flush(), which commits the file (see commit.h:
// inside a commit group the flush joins the group's one commit).
//
// What JSON cannot hold is refused when it is set, with a log line, and the key keeps its old
// value: a key or text that is not valid UTF-8, a float that is NaN or infinite. Nothing is
// ever lost or renamed on the way to the disk.
//
// A file that does not parse, or is not of the preference file's shape (an object with the
// sections "ints", "floats" and "strings", as the game always writes it), is logged and kept
// aside as "<file>.corrupt"; the previous generation ("<file>.prev") is used when it is sound,
// else the store starts empty.

#include <cstdint>
#include <map>
#include <optional>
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
    // Commits the file when something changed; false (logged) when the write failed, in which
    // case the old file and the values in memory are kept.
    static bool flush();
    static bool dirty();

    // The file, "<data folder>/prefs.json" unless set.
    static std::string path();
    static void setPath(std::string path);
    // Forget everything in memory; the next access reads the file again.
    static void reset();
    static int flushCount();

    // The text a flush would write now, or nullopt when nothing changed (for the commit).
    static std::optional<std::string> pendingText();
    // The text pendingText gave reached the disk.
    static void markWritten();
    // Replaces the values in memory with those of a file's text; false (values untouched) when
    // the text is not a preference file.
    static bool loadText(const std::string& text);
    // Sets the current file aside and takes the previous generation instead (for a file that
    // parses but whose contents are not sound). False when there is no sound previous one.
    static bool restorePreviousGeneration(const std::string& why);

  private:
    static void ensureLoaded();
};

}  // namespace bk
