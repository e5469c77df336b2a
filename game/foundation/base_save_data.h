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
//           void readJson(const bk::Json& j);    // missing fields keep their defaults
//       };
//       static constexpr const char* FILE_NAME = "ToolItemSaveData";
//       static constexpr const char* LIST_KEY = "_toolList";
//       std::vector<ToolData> _toolList;
//       std::vector<ToolData>& records() { return _toolList; }
//   };
// and used through ToolItemSaveData::Instance().

#include <memory>
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "game/foundation/save_data_assistant.h"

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
    virtual std::string getFileName() const = 0;
    virtual std::string getJSONText() const = 0;
    virtual void setJSONText(const std::string& text) = 0;
    // Clears the list.
    virtual void allDelete() = 0;

    // Refreshes the cached text and rewrites the whole file (atomically). On success the
    // preferences are flushed too, so items and coins on disk always belong together. A failed
    // write is logged; the old file and the records in memory are kept. Returns false then.
    bool Save();
    // Empties the cache and the list; the file stays until the next Save.
    void Delete();
    void Reload();

  protected:
    BaseSaveData() = default;
    BaseSaveData(const BaseSaveData&) = default;
    BaseSaveData& operator=(const BaseSaveData&) = default;

    // Reads `text` as {"<listKey>":[objects]}. False when it is not of that form. A missing
    // key gives *present = false.
    static bool parseList(const std::string& text, const char* listKey, bk::Json& array,
                          bool* present);
    // A store file that cannot be read is moved aside as ".corrupt" and logged.
    static void keepCorruptFileAside(const std::string& fileName);
    // Registers `reset` with the engine once per store type so a fresh world forgets it.
    static void registerReset(bool& registered, void (*reset)());
};

template <class Self, class Record>
class SaveDataStore : public BaseSaveData {
  public:
    using RecordType = Record;

    static Self& Instance() {
        if (!_instance) {
            loadJson();
        }
        return *_instance;
    }

    // Builds the instance from the cached text, else the file, else empty. A text that does
    // not parse as this store gives an empty store (and the file is kept aside).
    static void loadJson() {
        registerReset(resetRegistered_, &resetClass);
        bool fromFile = _jsonText.empty();
        _jsonText = SaveDataAssistant::GetJson(_jsonText, Self::FILE_NAME);
        _instance = std::make_unique<Self>();
        if (_jsonText.empty()) {
            return;
        }
        bk::Json array;
        bool present = false;
        if (!parseList(_jsonText, Self::LIST_KEY, array, &present)) {
            if (fromFile) {
                keepCorruptFileAside(Self::FILE_NAME);
            }
            _jsonText.clear();
            return;
        }
        if (present) {
            _instance->records() = toRecords(array);
        }
    }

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
            static_cast<Self*>(this)->records() = toRecords(array);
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
    }
    static bool hasInstance() { return _instance != nullptr; }

  private:
    static std::vector<Record> toRecords(const bk::Json& array) {
        std::vector<Record> out;
        out.reserve(array.size());
        for (const auto& e : array) {
            Record r;
            r.readJson(e);
            out.push_back(std::move(r));
        }
        return out;
    }

    static inline std::string _jsonText;
    static inline std::unique_ptr<Self> _instance;
    static inline bool resetRegistered_ = false;
};
