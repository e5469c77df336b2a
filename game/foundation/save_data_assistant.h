#pragma once
// Where the save files live and how a store gets its JSON text.

#include <string>

class SaveDataAssistant {
  public:
    // "<data folder>/<fileName>.json"; logs the path on every call.
    static std::string GetSaveFilePath(const std::string& fileName);
    // A cached text that is not empty is given back unchanged; otherwise the whole file, or an
    // empty text when there is no file. Reading never creates a file.
    static std::string GetJson(const std::string& cachedText, const std::string& fileName);
};
