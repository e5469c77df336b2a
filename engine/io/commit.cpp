#include "engine/io/commit.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"

namespace bk {
namespace fs = std::filesystem;

namespace {

constexpr const char* kJournalName = "commit.journal";
constexpr const char* kMagic = "brightkeep-commit 1\n";

struct CommitState {
    int depth = 0;
    std::string label;
    std::vector<Commit::File> staged;  // in staging order, one entry per path
    // Files of a journal this process wrote but could not finish: they join the next commit so
    // that a new journal never drops them.
    std::vector<Commit::File> unfinished;
    std::set<std::string> recovered;
    int commits = 0;
    long ledgerSeq = 0;
};

CommitState& st() {
    static CommitState s;
    return s;
}

uint64_t fnv1a(const std::string& s) {
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

std::string hex(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

void mergeInto(std::vector<Commit::File>& into, const std::vector<Commit::File>& files) {
    for (const auto& f : files) {
        bool replaced = false;
        for (auto& e : into) {
            if (e.path == f.path) {
                e.content = f.content;
                e.remove = f.remove;
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            into.push_back(f);
        }
    }
}

std::string baseName(const std::string& path) {
    return fs::path(path).filename().string();
}

// A file name the journal may name: a plain name inside the data folder, nothing that climbs
// out of it or points anywhere else.
bool plainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::string ledgerWord(const std::string& text) {
    std::string word = text.empty() ? std::string("-") : text;
    for (char& c : word) {
        c = c == ' ' ? '_' : c;
    }
    return word;
}

// One line to the kill test's ledger: written whole with one call, never synced (a kill does
// not lose what was written; only a power cut would).
void appendLedgerLine(const std::string& kind, const std::string& label, const std::string& rest) {
    static const char* ledger = std::getenv("BK_COMMIT_LEDGER");
    if (ledger == nullptr || *ledger == '\0') {
        return;
    }
    const std::string line = std::to_string(::getpid()) + ":" + std::to_string(++st().ledgerSeq) +
                             " " + kind + " " + ledgerWord(label) + rest + "\n";
    int fd = ::open(ledger, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd >= 0) {
        ssize_t n = ::write(fd, line.data(), line.size());
        (void)n;
        ::close(fd);
    }
}

void appendLedger(const std::vector<Commit::File>& files, const std::string& label) {
    std::string rest;
    for (const auto& f : files) {
        rest +=
            " " + baseName(f.path) + "=" + (f.remove ? std::string("-") : hex(fnv1a(f.content)));
    }
    appendLedgerLine("commit", label, rest);
}

// Hard-links the current file as its previous generation (the file itself never goes missing);
// copies it where links are not possible.
void keepPreviousGeneration(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        return;
    }
    const std::string prev = Commit::previousPath(path);
    const std::string tmp = prev + ".tmp" + std::to_string(::getpid());
    ::unlink(tmp.c_str());
    if (::link(path.c_str(), tmp.c_str()) == 0) {
        // When the previous generation already is this file (a kill came after the link of an
        // earlier try and before its new text was renamed in), rename does nothing and leaves
        // the temporary name behind: it goes either way.
        ::rename(tmp.c_str(), prev.c_str());
        ::unlink(tmp.c_str());
        return;
    }
    if (auto text = Files::readText(path)) {
        Files::writeAtomic(prev, *text);
    }
}

// A deletion takes the previous generation first: a kill in between leaves the file, which the
// replay then deletes, never a previous generation standing alone to be loaded.
bool removeFile(const std::string& path) {
    std::error_code ec;
    const std::string prev = Commit::previousPath(path);
    bool ok = !fs::exists(prev, ec) || (fs::is_regular_file(prev, ec) && Files::remove(prev));
    ok = (!fs::exists(path, ec) || (fs::is_regular_file(path, ec) && Files::remove(path))) && ok;
    return ok;
}

// Whether what a commit says of a file already holds (replaced or deleted before a kill).
bool alreadyDone(const Commit::File& f) {
    if (f.remove) {
        std::error_code ec;
        return !fs::exists(f.path, ec) && !fs::exists(Commit::previousPath(f.path), ec);
    }
    auto now = Files::readText(f.path);
    return now && *now == f.content;
}

bool replaceFile(const Commit::File& f) {
    if (f.remove) {
        return removeFile(f.path);
    }
    keepPreviousGeneration(f.path);
    return Files::writeAtomic(f.path, f.content);
}

bool inFolder(const std::string& dir, const std::string& path) {
    const fs::path folder = (fs::path(dir) / "x").lexically_normal().parent_path();
    return fs::path(path).lexically_normal().parent_path() == folder && plainName(baseName(path));
}

}  // namespace

std::string Commit::journalPath(const std::string& dir) {
    return Files::join(dir, kJournalName);
}

std::string Commit::previousPath(const std::string& path) {
    return path + ".prev";
}

void Commit::ledgerNote(const std::string& note) {
    appendLedgerLine("note", note, "");
}

int Commit::commitCount() {
    return st().commits;
}

void Commit::reset() {
    st() = CommitState{};
}

std::string Commit::formatJournal(const std::vector<File>& files) {
    std::string body = kMagic;
    body += std::to_string(files.size()) + "\n";
    for (const auto& f : files) {
        // A deletion: "-" in place of the content's length, and no content.
        body += std::to_string(f.path.size()) + " " +
                (f.remove ? std::string("-") : std::to_string(f.content.size())) + "\n";
        body += f.path;
        if (!f.remove) {
            body += f.content;
        }
        body += "\n";
    }
    return body + "end " + hex(fnv1a(body)) + "\n";
}

std::optional<std::vector<Commit::File>> Commit::parseJournal(const std::string& text) {
    const std::string magic = kMagic;
    if (text.compare(0, magic.size(), magic) != 0) {
        return std::nullopt;
    }
    // The checksum line closes the journal: "end <16 hex digits>\n".
    constexpr size_t kEndLen = 4 + 16 + 1;
    if (text.size() < magic.size() + kEndLen || text.back() != '\n') {
        return std::nullopt;
    }
    const size_t endAt = text.size() - kEndLen;
    if (text.compare(endAt, 4, "end ") != 0) {
        return std::nullopt;
    }
    const std::string body = text.substr(0, endAt);
    if (text.compare(endAt + 4, 16, hex(fnv1a(body))) != 0) {
        return std::nullopt;
    }
    size_t pos = magic.size();
    auto readNumber = [&](char terminator, uint64_t& out) {
        const char* b = body.data() + pos;
        const char* e = body.data() + body.size();
        auto [p, ec] = std::from_chars(b, e, out);
        if (ec != std::errc() || p == b || p == e || *p != terminator) {
            return false;
        }
        pos = static_cast<size_t>(p - body.data()) + 1;
        return true;
    };
    uint64_t count = 0;
    if (!readNumber('\n', count) || count > 1000) {
        return std::nullopt;
    }
    std::vector<File> files;
    for (uint64_t i = 0; i < count; ++i) {
        uint64_t pathLen = 0;
        uint64_t contentLen = 0;
        if (!readNumber(' ', pathLen)) {
            return std::nullopt;
        }
        const bool removal = body.compare(pos, 2, "-\n") == 0;
        if (removal) {
            pos += 2;
        } else if (!readNumber('\n', contentLen)) {
            return std::nullopt;
        }
        const size_t left = body.size() - pos;
        if (pathLen > left || contentLen > left - pathLen || left - pathLen - contentLen < 1) {
            return std::nullopt;
        }
        File f;
        f.path = body.substr(pos, pathLen);
        pos += pathLen;
        f.content = body.substr(pos, contentLen);
        f.remove = removal;
        pos += contentLen;
        if (body[pos] != '\n') {
            return std::nullopt;
        }
        ++pos;
        files.push_back(std::move(f));
    }
    if (pos != body.size()) {
        return std::nullopt;
    }
    return files;
}

void Commit::ensureRecovered(const std::string& dir) {
    if (st().recovered.count(dir) != 0) {
        return;
    }
    st().recovered.insert(dir);
    recover(dir);
}

void Commit::recover(const std::string& dir) {
    // Temporary files of writes a kill cut short: never renamed into place, so never data.
    for (const auto& name : Files::list(dir, "*.tmp[0-9]*")) {
        Files::remove(Files::join(dir, name));
    }
    const std::string journal = journalPath(dir);
    if (!Files::exists(journal)) {
        return;
    }
    auto text = Files::readText(journal);
    auto files = text ? parseJournal(*text) : std::nullopt;
    bool namesOk = files.has_value();
    if (files) {
        for (const auto& f : *files) {
            namesOk = namesOk && plainName(f.path);
        }
    }
    if (!namesOk) {
        const std::string aside = Files::keepAside(journal);
        Log::error("The save journal " + journal + " is not a whole journal; kept aside as " +
                   (aside.empty() ? std::string("(could not move)") : aside) + " and not replayed");
        return;
    }
    bool ok = true;
    for (const auto& f : *files) {
        const Commit::File here{Files::join(dir, f.path), f.content, f.remove};
        if (alreadyDone(here)) {
            continue;  // replaced (or deleted) before the kill
        }
        ok = replaceFile(here) && ok;
    }
    if (ok) {
        Files::remove(journal);
        Log::warning("An interrupted save was finished: " + std::to_string(files->size()) +
                     " file(s) brought up to date");
    } else {
        // What stays unreplaced joins this process's next commit, whose journal then holds it.
        std::vector<File> pending;
        for (const auto& f : *files) {
            pending.push_back({Files::join(dir, f.path), f.content, f.remove});
        }
        mergeInto(st().unfinished, pending);
        Log::error("An interrupted save could not be finished; the journal " + journal +
                   " is kept for the next start");
    }
}

void Commit::open(const std::string& label) {
    auto& s = st();
    if (s.depth++ == 0) {
        s.label = label;
    }
}

bool Commit::isOpen() {
    return st().depth > 0;
}

bool Commit::close() {
    auto& s = st();
    if (s.depth <= 0) {
        Log::error("Commit::close without a group");
        return false;
    }
    if (--s.depth > 0) {
        return true;
    }
    return commitPending();
}

bool Commit::stage(const std::string& path, std::string content) {
    mergeInto(st().staged, {File{path, std::move(content)}});
    return commitPending();
}

bool Commit::stageRemoval(const std::string& path) {
    mergeInto(st().staged, {File{path, {}, true}});
    return commitPending();
}

bool Commit::commitPending() {
    auto& s = st();
    if (s.depth > 0) {
        return true;  // the group's close commits it
    }
    std::vector<File> files = s.staged;
    std::optional<std::string> prefs = Prefs::pendingText();
    if (prefs) {
        mergeInto(files, {File{Prefs::path(), *prefs}});
    }
    if (files.empty()) {
        return true;
    }
    const std::string label = s.label;
    s.label.clear();
    if (!writeAll(files, label)) {
        return false;  // everything stays staged (and the preferences dirty) for the next one
    }
    s.staged.clear();
    if (prefs) {
        Prefs::markWritten();
    }
    return true;
}

bool Commit::writeAll(const std::vector<File>& filesIn, const std::string& label) {
    auto& s = st();
    const std::string dir = Files::dataDir();
    ensureRecovered(dir);
    std::vector<File> files = s.unfinished;
    mergeInto(files, filesIn);
    if (files.empty()) {
        return true;
    }
    appendLedger(files, label);
    if (files.size() == 1) {
        // One file: its own atomic replacement is the commit.
        if (!replaceFile(files[0])) {
            return false;
        }
        s.unfinished.clear();
        ++s.commits;
        return true;
    }
    std::vector<File> journalFiles;
    bool allInFolder = true;
    for (const auto& f : files) {
        allInFolder = allInFolder && inFolder(dir, f.path);
        journalFiles.push_back({baseName(f.path), f.content, f.remove});
    }
    if (!allInFolder) {
        // Only files of the data folder can be journalled; elsewhere (a test's own preference
        // file) they are written one by one.
        Log::warning("A save names files outside the data folder; written one by one");
        bool ok = true;
        for (const auto& f : files) {
            ok = replaceFile(f) && ok;
        }
        if (ok) {
            s.unfinished.clear();
            ++s.commits;
        }
        return ok;
    }
    // A file that cannot be replaced (a folder in its place) fails the commit before it starts.
    for (const auto& f : files) {
        std::error_code ec;
        if (fs::exists(f.path, ec) && !fs::is_regular_file(f.path, ec)) {
            Log::error("A save cannot replace " + f.path + " (not a file); nothing was changed");
            return false;
        }
    }
    const std::string journal = journalPath(dir);
    if (!Files::writeAtomic(journal, formatJournal(journalFiles))) {
        Log::error(
            "A save could not be started (the journal could not be written); nothing "
            "was changed on disk");
        return false;
    }
    // From here the commit holds: what is not replaced now is replayed at the next start.
    ++s.commits;
    bool ok = true;
    for (const auto& f : files) {
        ok = replaceFile(f) && ok;
    }
    if (ok) {
        Files::remove(journal);
        s.unfinished.clear();
    } else {
        s.unfinished = files;
        Log::error(
            "A save was committed but not every file could be replaced yet; the journal "
            "finishes it");
    }
    return true;
}

}  // namespace bk
