#pragma once
// Several whole-file writes that reach the disk as one unit: after a kill at any instant either
// every file of a commit holds its new text or every file its old one.
//
// How: the new texts are first written, whole, into one journal beside the files
// ("commit.journal", written atomically, so it is either complete or absent). Once it is on disk
// the commit has happened. Each file is then replaced atomically, keeping its previous
// generation as "<file>.prev", and the journal is removed. A kill in between leaves the journal;
// the next start replays it before anything reads the folder (roll forward). Rolling forward
// rather than back keeps the player's latest deal, and needs no copy of the old texts: the
// journal alone says what the files must hold.
//
//   {
//       bk::Commit::Group deal("purchase");   // inner groups join the outermost one
//       bk::Commit::stage(itemsPath, itemsText);
//       bk::Prefs::setInt("coins", 5);         // Prefs::flush() inside a group waits for it
//   }                                          // one commit: the items and the preferences
//
// Outside a group, stage() commits the file at once together with the preferences when they
// have changed, and Prefs::flush() commits the preferences alone.

#include <optional>
#include <string>
#include <vector>

namespace bk {

class Commit {
  public:
    struct File {
        std::string path;
        std::string content;
        // The file is to be gone: it and its previous generation are deleted (content unused).
        bool remove = false;
    };

    // Opens a group; every stage() and every preference flush join it until the matching
    // close(). The outermost close() commits what was staged and the changed preferences;
    // false (logged) when that could not be written, and then everything stays staged and
    // joins the next commit, so a deal is never split by a later flush.
    static void open(const std::string& label = {});
    static bool close();
    static bool isOpen();

    class Group {
      public:
        explicit Group(const std::string& label = {}) { open(label); }
        ~Group() { close(); }
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;
    };

    // Stages a file's new whole text (a later text for the same path replaces an earlier one).
    // Outside a group it is committed at once with the changed preferences; the result then
    // says whether that worked. Inside a group the result is true.
    static bool stage(const std::string& path, std::string content);
    // Stages the deletion of a save file together with its previous generation ("<path>.prev"),
    // so that no later load can fall back to what the file held: part of the same commit as
    // everything else staged, and rolled forward like a replacement after a kill. A later
    // stage() of the same path replaces the deletion (and the reverse). Copies kept aside as
    // ".corrupt" stay: they are never loaded.
    //
    //   {
    //       bk::Commit::Group wipe("wipe");
    //       bk::Commit::stageRemoval(itemsPath);
    //       bk::Prefs::setInt("DataVersion", 100);  // one commit: no bag without its version
    //   }
    static bool stageRemoval(const std::string& path);
    // Commits what is staged and the changed preferences now (outside a group); what
    // Prefs::flush() does.
    static bool commitPending();

    // Writes the files as one unit, now, whatever is open or staged.
    static bool writeAll(const std::vector<File>& files, const std::string& label = {});

    // Finishes a commit that a kill interrupted and removes temporary files a killed write left
    // behind. Runs once per folder and process; the preferences and the save stores call it
    // before their first read, so nothing ever reads a half-committed folder.
    static void ensureRecovered(const std::string& dir);
    static void recover(const std::string& dir);

    static std::string journalPath(const std::string& dir);
    // "<path>.prev": the generation a file had before its last replacement.
    static std::string previousPath(const std::string& path);

    // The journal's text form; parse gives nullopt for anything that is not a whole journal.
    static std::string formatJournal(const std::vector<File>& files);
    static std::optional<std::vector<File>> parseJournal(const std::string& text);

    // With BK_COMMIT_LEDGER set (the kill test), every commit appends one line to that file
    // naming its files and the digests of their new texts, before any of them is written;
    // ledgerNote adds a line of the caller's (a deal's beginning and end).
    static void ledgerNote(const std::string& note);

    // Forgets groups, staged files and recovered folders, as at a new process start.
    static void reset();
    static int commitCount();
};

}  // namespace bk
