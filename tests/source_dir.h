#pragma once
// The root of the source tree, for tests that read its content/ or its scripts: BK_SOURCE_DIR
// when set (scripts/test and ctest set it), else the folder two levels above this file.

#include <cstdlib>
#include <filesystem>
#include <string>

inline std::string sourceDir() {
    if (const char* s = std::getenv("BK_SOURCE_DIR")) {
        return s;
    }
    return std::filesystem::path(__FILE__).parent_path().parent_path().string();
}
