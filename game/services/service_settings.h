#pragma once
// The release's links and ids for the publisher's services, read at start-up from the setting
// file "services.json" of the content folder (checked by --check-content), not compiled in:
//
//   package_name        the app's package identifier (the store page and the platform)
//   app_store_app_id    the iPhone store's numeric application id
//   game_info_url       the game's page on the game-information site (Android's info and
//                       review link, the option menu's page button)
//   desktop_info_url    the information and review link elsewhere
//   share_url           the link the screenshot share carries
//   android_store_page  the Android store's page address, followed by the package name
//   ios_app_page_url    the iPhone store's app page; "{app_id}" stands for app_store_app_id
//   ios_review_url      the iPhone store's review page, the same way
//
// Before the file is read every value is empty: no link opens, none is made up.

#include <optional>
#include <string>
#include <vector>

namespace pellorks {

// The links and ids listed above, one field each.
struct ServiceSettings {
    std::string package_name;
    std::string app_store_app_id;
    std::string game_info_url;
    std::string desktop_info_url;
    std::string share_url;
    std::string android_store_page;
    std::string ios_app_page_url;
    std::string ios_review_url;

    // The setting file's name in the content folder.
    static constexpr const char* kFile = "services.json";
    // What the iPhone links write for the application id.
    static constexpr const char* kAppId = "{app_id}";

    // The settings in force.
    static const ServiceSettings& current();
    // Reads "<dir>/services.json" and puts it in force; the problems (nothing changed) when it
    // is missing or not sound.
    static std::vector<std::string> loadFrom(const std::string& dir);
    // The settings of a text, or nullopt with every problem in `problems`.
    static std::optional<ServiceSettings> parse(const std::string& text,
                                                std::vector<std::string>& problems);

    // An iPhone store template with the application id filled in.
    std::string withAppId(const std::string& urlTemplate) const;
};

// --check-content's part: every problem of the content folder's setting file.
std::vector<std::string> checkServiceSettings(const std::string& dir);

}  // namespace pellorks
