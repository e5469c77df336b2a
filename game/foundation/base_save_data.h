#pragma once
// The common base of the six save stores, and the store pattern they share.
//
// A store is one process-wide object holding one list of plain records, mirrored in
// "<data folder>/<FILE_NAME>.json" as compact JSON: {"<list key>":[{...},...]}.
// The file is read once, at the first use of Instance(); Save() rewrites it whole.
//
// A store is written as
//   class ToolItemSaveData : public SaveDataStore<ToolItemSaveData, ToolItemSaveData::ToolData> {
//     public:
//       struct ToolData {
//           int _index = 0; ...
//           void writeJson(bk::Json& j) const;   // fields in declaration order
//           bool readJson(const bk::Json& j);    // false: a field is missing or mistyped
//       };
//       static constexpr const char* FILE_NAME = "ToolItemSaveData";
//       static constexpr const char* LIST_KEY = "_toolList";
//       std::vector<ToolData> _toolList;
//       std::vector<ToolData>& records() { return _toolList; }
//   };
// and used through ToolItemSaveData::Instance().
//
// Loading, the same rule for every store: a record whose readJson says false (a field missing
// or of the wrong type) is dropped with a log line, never loaded as a default (item 0 is a real
// item). A file that is not {"<list key>":[objects]} is of the wrong shape: it is kept aside as
// ".corrupt" and the previous generation ("<file>.prev", see engine/io/commit.h) is used when
// it is sound, else the store starts empty. (A record type whose readJson returns nothing keeps
// the older rule: missing fields keep their defaults.)
//
// Saving: Save() outside a deal commits the store's file together with the changed
// preferences as one unit; inside a SaveDeal (save_deal.h) it joins the deal's one commit.
//
// Deleting (the data wipe): Delete() empties the store in memory; the file and its previous
// generation go with bk::Commit::stageRemoval(SaveDataAssistant::GetSaveFilePath(FILE_NAME))
// inside the wipe's SaveDeal, so they leave the disk in the same commit as the wipe's
// preferences (its data version): a kill never leaves a wiped bag beside the old coins, nor an
// old previous generation for a later load to fall back to.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/io/json.h"
#include "game/foundation/save_data_assistant.h"

// The log lines of what one load of a store repairs: the first few told one by one, the rest
// counted and told in one closing line, so that a damaged file of 100,000 records logs a
// screenful, not 100,000 lines.
class SaveRepairLog {
  public:
    // How many repairs get a line of their own; the rest are only counted.
    static constexpr int kLinesTold = 8;

    // The log of one load of the store file `fileName` (the name that starts each line).
    explicit SaveRepairLog(std::string fileName) : fileName_(std::move(fileName)) {}
    ~SaveRepairLog();
    SaveRepairLog(const SaveRepairLog&) = delete;
    SaveRepairLog& operator=(const SaveRepairLog&) = delete;

    // One repair: "<file>: <what>" at error level while few have been told.
    void repaired(const std::string& what);
    // `n` repairs of one kind, told in one line.
    void repairedMany(int n, const std::string& what);
    // Every repair so far, told or only counted.
    int count() const { return count_; }
    // Tells the count of those not told one by one (once; the destructor does it otherwise).
    void close();

  private:
    std::string fileName_;
    int count_ = 0;
    int told_ = 0;
    int untold_ = 0;
    bool closed_ = false;
};

// What every store is to its callers whatever its records: saved, emptied, reloaded, named;
// the data wipe goes through the stores as these.
class BaseSaveData {
  public:
    virtual ~BaseSaveData();

    // The engine's serialisation callbacks.
    virtual void onBeforeSerialize();
    virtual void onAfterDeserialize();
    virtual void serializeSaveData();
    virtual void deserializeSaveData();
    // Puts this store's JSON into the class-wide cached text.
    virtual void saveJson() = 0;
    // Overwrites the list from the cached text; an empty text changes nothing.
    virtual void reloadJson() = 0;
    // The file's name without ".json"; the cached text (the JSON last loaded, saved or set).
    virtual std::string getFileName() const = 0;
    virtual std::string getJSONText() const = 0;
    virtual void setJSONText(const std::string& text) = 0;
    // Clears the list.
    virtual void allDelete() = 0;

    // Refreshes the cached text and commits the whole file together with the changed
    // preferences, so items and coins on disk always belong together; inside a deal the commit
    // waits for the deal's end (and the result is true). A failed write is logged; the old file
    // and the records in memory are kept. Returns false then.
    bool Save();
    // Empties the cache and the list; the file stays until the next Save.
    void Delete();
    // Overwrites the list from the cached text: records with a field missing or mistyped are
    // dropped, but none is repaired against the content and nothing is saved.
    void Reload();

  protected:
    BaseSaveData() = default;
    BaseSaveData(const BaseSaveData&) = default;
    BaseSaveData& operator=(const BaseSaveData&) = default;

    // No store holds anywhere near this many records (the largest, the bags, a few hundred):
    // a file with more keeps the first ones and lets the rest go as it is read, so that its
    // size costs no memory.
    static constexpr size_t kMaxRecordsRead = 10'000;
    // A record has at most six fields; one with more than this is damaged all the same, and
    // the fields past it are let go as they are read.
    static constexpr size_t kMaxFieldsRead = 64;

    // Reads `text` as {"<listKey>":[objects]}. False when it is not of that form (text nested
    // deeper than bk::kMaxJsonDepth is refused before it is parsed). A missing
    // key gives *present = false. Records past kMaxRecordsRead (and fields past
    // kMaxFieldsRead) are counted in `beyond`.
    static bool parseList(const std::string& text, const char* listKey, bk::Json& array,
                          bool* present, size_t* beyond = nullptr);
    // A store file that cannot be read is moved aside as ".corrupt" and logged; then the
    // previous generation is tried with `accept`, which says whether a text is sound. Gives the
    // text to use (the previous one, put back as the file), or empty.
    static std::string keepCorruptFileAside(const std::string& fileName,
                                            bool (*accept)(const std::string& text));
    static void logDroppedRecord(SaveRepairLog& log, size_t position);
    // After a load that dropped or repaired records: says so and saves the store at once, so
    // that the file holds what the game shows.
    void saveRepairedAtLoad(int repairs);
    // Something stands where the file should be but gives no text: an empty file, a folder,
    // a file that cannot be read or is too large to be a save.
    static bool unusableFileInPlace(const std::string& fileName);
    // Registers `reset` with the engine once per store type so a fresh world forgets it.
    static void registerReset(bool& registered, void (*reset)());
};

// The store pattern above for `Self`, a store of `Record`s: its one instance, its cached text,
// and the load, repair and save rules every store shares.
template <class Self, class Record>
class SaveDataStore : public BaseSaveData {
  public:
    // The record type, for code written over any store.
    using RecordType = Record;

    // The one store, loaded (and repaired) at the first call; the same object until resetClass.
    static Self& Instance() {
        if (!_instance) {
            loadJson();
        }
        return *_instance;
    }

    // Builds the instance from the cached text, else the file, else empty. A file that is not
    // of this store's shape is kept aside and its previous generation used when it is sound.
    static void loadJson() {
        registerReset(resetRegistered_, &resetClass);
        bool fromFile = _jsonText.empty();
        _jsonText = SaveDataAssistant::GetJson(_jsonText, Self::FILE_NAME);
        _instance = std::make_unique<Self>();
        _droppedAtLoad = 0;
        if (_jsonText.empty() && fromFile && unusableFileInPlace(Self::FILE_NAME)) {
            _jsonText = keepCorruptFileAside(Self::FILE_NAME, &acceptText);
        }
        if (_jsonText.empty()) {
            return;
        }
        bk::Json array;
        size_t beyond = 0;
        if (!parseWhole(_jsonText, array, &beyond)) {
            _jsonText = fromFile ? keepCorruptFileAside(Self::FILE_NAME, &acceptText) : "";
            if (_jsonText.empty() || !parseWhole(_jsonText, array, &beyond)) {
                _jsonText.clear();
                return;
            }
        }
        SaveRepairLog log(Self::FILE_NAME);
        if (beyond > 0) {
            log.repairedMany(static_cast<int>(beyond),
                             std::to_string(beyond) + " record(s) or field(s) past the first " +
                                 std::to_string(kMaxRecordsRead) + " records of " +
                                 std::to_string(kMaxFieldsRead) +
                                 " fields are more than any store holds; dropped");
        }
        _instance->records() = toRecords(array, &_droppedAtLoad, log);
        // A store that knows more of its records' ranges (slots, ranks, positions in the
        // content) brings them in here, before anyone sees them.
        if constexpr (requires(Self & s) { s.repairAtLoad(log); }) {
            _instance->repairAtLoad(log);
        }
        log.close();
        if (fromFile && log.count() > 0) {
            _instance->saveRepairedAtLoad(log.count());
        }
    }

    // Records the load dropped (a field missing or mistyped), told once: the owner of the store
    // saves when it is not 0, so the file follows.
    static int takeDroppedAtLoad() { return std::exchange(_droppedAtLoad, 0); }

    void saveJson() override {
        bk::Json array = bk::Json::array();
        for (const Record& r : static_cast<Self*>(this)->records()) {
            bk::Json e = bk::Json::object();
            r.writeJson(e);
            array.push_back(std::move(e));
        }
        bk::Json root = bk::Json::object();
        root[Self::LIST_KEY] = std::move(array);
        _jsonText = bk::dumpJson(root);
    }

    void reloadJson() override {
        if (_jsonText.empty()) {
            return;
        }
        bk::Json array;
        bool present = false;
        if (parseList(_jsonText, Self::LIST_KEY, array, &present) && present) {
            SaveRepairLog log(Self::FILE_NAME);
            static_cast<Self*>(this)->records() = toRecords(array, nullptr, log);
        }
    }

    std::string getFileName() const override { return Self::FILE_NAME; }
    std::string getJSONText() const override { return _jsonText; }
    void setJSONText(const std::string& text) override { _jsonText = text; }
    void allDelete() override { static_cast<Self*>(this)->records().clear(); }

    // Forgets the instance and the cached text, as at a new process start.
    static void resetClass() {
        _instance.reset();
        _jsonText.clear();
        _droppedAtLoad = 0;
    }
    // Whether the store has been loaded since the process start or the last reset.
    static bool hasInstance() { return _instance != nullptr; }

    // The records of a store text, as a load would give them (for tests and fuzzing); nullopt
    // when the text is of the wrong shape.
    static std::optional<std::vector<Record>> recordsOf(const std::string& text, int* dropped) {
        bk::Json array;
        if (!parseWhole(text, array)) {
            return std::nullopt;
        }
        SaveRepairLog log(Self::FILE_NAME);
        return toRecords(array, dropped, log);
    }

  private:
    // The whole shape: an object whose list key holds an array of objects.
    static bool parseWhole(const std::string& text, bk::Json& array, size_t* beyond = nullptr) {
        bool present = false;
        return parseList(text, Self::LIST_KEY, array, &present, beyond) && present;
    }
    static bool acceptText(const std::string& text) {
        bk::Json array;
        return parseWhole(text, array);
    }

    static std::vector<Record> toRecords(const bk::Json& array, int* dropped, SaveRepairLog& log) {
        std::vector<Record> out;
        out.reserve(array.size());
        size_t position = 0;
        for (const auto& e : array) {
            Record r;
            if constexpr (std::is_same_v<decltype(r.readJson(e)), bool>) {
                if (!r.readJson(e)) {
                    logDroppedRecord(log, position++);
                    if (dropped != nullptr) {
                        ++*dropped;
                    }
                    continue;
                }
            } else {
                r.readJson(e);
            }
            ++position;
            out.push_back(std::move(r));
        }
        return out;
    }

    static inline std::string _jsonText;
    static inline std::unique_ptr<Self> _instance;
    static inline int _droppedAtLoad = 0;
    static inline bool resetRegistered_ = false;
};
