#include "game/services/service_settings.h"

#include <utility>

#include "engine/io/files.h"
#include "engine/io/json.h"

namespace pellorks {

namespace {

ServiceSettings& inForce() {
    static ServiceSettings s;
    return s;
}

struct Field {
    const char* key;
    std::string ServiceSettings::*value;
    const char* schemes;  // what the text must begin with: "" any, else one of a '|' list
};
const Field kFields[] = {
    {"package_name", &ServiceSettings::package_name, ""},
    {"app_store_app_id", &ServiceSettings::app_store_app_id, ""},
    {"game_info_url", &ServiceSettings::game_info_url, "https://"},
    {"desktop_info_url", &ServiceSettings::desktop_info_url, "https://"},
    {"share_url", &ServiceSettings::share_url, "https://"},
    {"android_store_page", &ServiceSettings::android_store_page, "market://|https://"},
    {"ios_app_page_url", &ServiceSettings::ios_app_page_url, "https://"},
    {"ios_review_url", &ServiceSettings::ios_review_url, "https://"},
};

bool beginsWithOneOf(const std::string& text, const std::string& schemes) {
    size_t from = 0;
    while (from <= schemes.size()) {
        const size_t bar = schemes.find('|', from);
        const std::string s = schemes.substr(from, bar == std::string::npos ? bar : bar - from);
        if (text.rfind(s, 0) == 0) {
            return true;
        }
        if (bar == std::string::npos) {
            break;
        }
        from = bar + 1;
    }
    return false;
}

bool isPackageName(const std::string& s) {
    // Two or more dot-separated parts, each a lower-case letter then letters, digits or '_'.
    int parts = 0;
    bool atStart = true;
    for (char c : s) {
        if (atStart) {
            if (c < 'a' || c > 'z') {
                return false;
            }
            atStart = false;
            ++parts;
        } else if (c == '.') {
            atStart = true;
        } else if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) {
            return false;
        }
    }
    return !atStart && parts >= 2;
}

bool allDigits(const std::string& s) {
    if (s.empty()) {
        return false;
    }
    for (char c : s) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

}  // namespace

const ServiceSettings& ServiceSettings::current() {
    return inForce();
}

std::string ServiceSettings::withAppId(const std::string& urlTemplate) const {
    std::string out = urlTemplate;
    const std::string mark = kAppId;
    for (size_t at = out.find(mark); at != std::string::npos;
         at = out.find(mark, at + app_store_app_id.size())) {
        out.replace(at, mark.size(), app_store_app_id);
    }
    return out;
}

std::optional<ServiceSettings> ServiceSettings::parse(const std::string& text,
                                                      std::vector<std::string>& problems) {
    const size_t before = problems.size();
    const std::optional<bk::Json> j = bk::parseJson(text);
    if (!j || !j->is_object()) {
        problems.push_back(std::string(kFile) + ": not a JSON object");
        return std::nullopt;
    }
    ServiceSettings s;
    for (const Field& f : kFields) {
        const auto it = j->find(f.key);
        if (it == j->end() || !it->is_string() || it->get<std::string>().empty()) {
            problems.push_back(std::string(kFile) + ": " + f.key + " must be a non-empty text");
            continue;
        }
        s.*f.value = it->get<std::string>();
        if (*f.schemes != '\0' && !beginsWithOneOf(s.*f.value, f.schemes)) {
            problems.push_back(std::string(kFile) + ": " + f.key + " must begin with " + f.schemes +
                               ", not \"" + s.*f.value + "\"");
        }
    }
    for (const auto& [key, value] : j->items()) {
        bool known = false;
        for (const Field& f : kFields) {
            known = known || key == f.key;
        }
        if (!known) {
            problems.push_back(std::string(kFile) + ": unknown key " + key);
        }
    }
    if (!s.package_name.empty() && !isPackageName(s.package_name)) {
        problems.push_back(std::string(kFile) + ": package_name \"" + s.package_name +
                           "\" is no package name (such as com.example.game)");
    }
    if (!s.app_store_app_id.empty() && !allDigits(s.app_store_app_id)) {
        problems.push_back(std::string(kFile) + ": app_store_app_id must be digits");
    }
    for (const auto* t : {&s.ios_app_page_url, &s.ios_review_url}) {
        if (!t->empty() && t->find(kAppId) == std::string::npos) {
            problems.push_back(std::string(kFile) + ": " + *t + " has no " + kAppId);
        }
    }
    if (problems.size() != before) {
        return std::nullopt;
    }
    return s;
}

std::vector<std::string> ServiceSettings::loadFrom(const std::string& dir) {
    std::vector<std::string> problems;
    const std::string path = dir + "/" + kFile;
    const std::optional<std::string> text = bk::Files::readText(path);
    if (!text) {
        problems.push_back(path + ": cannot be read");
        return problems;
    }
    if (auto s = parse(*text, problems)) {
        inForce() = std::move(*s);
    }
    return problems;
}

std::vector<std::string> checkServiceSettings(const std::string& dir) {
    std::vector<std::string> problems;
    const std::string path = dir + "/" + ServiceSettings::kFile;
    const std::optional<std::string> text = bk::Files::readText(path);
    if (!text) {
        problems.push_back(path + ": cannot be read");
        return problems;
    }
    ServiceSettings::parse(*text, problems);
    return problems;
}

}  // namespace pellorks
