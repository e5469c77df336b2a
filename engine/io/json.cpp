#include "engine/io/json.h"

#include <cstdint>
#include <vector>

namespace bk {

bool jsonDepthWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > maxDepth) {
                    return false;
                }
                break;
            case ']':
            case '}':
                // A stray closer makes the text invalid; the parser refuses it.
                depth = depth > 0 ? depth - 1 : 0;
                break;
            default:
                break;
        }
    }
    return true;
}

std::optional<Json> parseJson(const std::string& text) {
    if (!jsonDepthWithin(text)) {
        return std::nullopt;
    }
    Json j = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        return std::nullopt;
    }
    return j;
}

namespace {

// Builds the value as the library's own reader does, without recursion, but lets go of array
// elements and object members past the limits: each is read and dropped at once, so that neither
// memory nor the library's linear search of an object's keys grows with them.
class KeepingBuilder final : public nlohmann::json_sax<Json> {
  public:
    KeepingBuilder(size_t maxItems, size_t maxMembers)
        : maxItems_(maxItems), maxMembers_(maxMembers) {}

    bool null() override { return scalar(Json(nullptr)); }
    bool boolean(bool v) override { return scalar(Json(v)); }
    bool number_integer(number_integer_t v) override { return scalar(Json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return scalar(Json(v)); }
    bool number_float(number_float_t v, const string_t& /*text*/) override {
        return scalar(Json(v));
    }
    bool string(string_t& v) override { return scalar(Json(std::move(v))); }
    bool binary(binary_t& /*v*/) override { return false; }  // never in JSON text
    bool start_object(std::size_t /*elements*/) override { return open(Json::object()); }
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t /*elements*/) override { return open(Json::array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*e*/) override {
        return false;
    }

    Json root;
    size_t letGo = 0;

  private:
    // Where the next value goes, or null when it is let go.
    Json* slot() {
        if (open_.empty()) {
            return &root;
        }
        Json& parent = *open_.back();
        if (parent.is_array()) {
            if (parent.size() >= maxItems_) {
                ++letGo;
                return nullptr;
            }
            parent.push_back(nullptr);
            return &parent.back();
        }
        // A repeated key: the last value wins, as with the library's own reader.
        if (auto it = parent.find(key_); it != parent.end()) {
            return &*it;
        }
        if (parent.size() >= maxMembers_) {
            ++letGo;
            return nullptr;
        }
        return &parent[key_];
    }
    bool scalar(Json v) {
        if (skipping_ > 0) {
            return true;
        }
        if (Json* s = slot()) {
            *s = std::move(v);
        }
        return true;
    }
    bool open(Json fresh) {
        if (skipping_ > 0) {
            ++skipping_;
            return true;
        }
        Json* s = slot();
        if (s == nullptr) {
            skipping_ = 1;
            return true;
        }
        *s = std::move(fresh);
        // Only the newest container grows while it is open, and its own slot lies in its
        // parent, which does not grow meanwhile: the pointers held here stay good.
        open_.push_back(s);
        return true;
    }
    bool close() {
        if (skipping_ > 0) {
            --skipping_;
        } else if (!open_.empty()) {
            open_.pop_back();
        }
        return true;
    }

    size_t maxItems_;
    size_t maxMembers_;
    std::vector<Json*> open_;
    int skipping_ = 0;
    std::string key_;
};

}  // namespace

std::optional<Json> parseJsonKeeping(const std::string& text, size_t maxItems, size_t maxMembers,
                                     size_t* dropped) {
    if (dropped != nullptr) {
        *dropped = 0;
    }
    if (!jsonDepthWithin(text)) {
        return std::nullopt;
    }
    KeepingBuilder builder(maxItems, maxMembers);
    if (!Json::sax_parse(text, &builder)) {
        return std::nullopt;
    }
    if (dropped != nullptr) {
        *dropped = builder.letGo;
    }
    return std::move(builder.root);
}

bool isValidUtf8(std::string_view text) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len = 0;
        uint32_t cp = 0;
        if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1Fu;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0Fu;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07u;
        } else {
            return false;
        }
        // Tested before the continuation bytes are read, so a sequence cut off at the end of the
        // text is refused without reading past it.
        if (i + static_cast<size_t>(len) > n) {
            return false;
        }
        for (int k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (cc & 0x3Fu);
        }
        const uint32_t least = len == 2 ? 0x80u : (len == 3 ? 0x800u : 0x10000u);
        // C3 A9 gives 0xE9 and passes; C0 80 gives 0, below the 0x80 a two-byte form must reach;
        // F4 90 80 80 gives 0x110000, past the limit.
        if (cp < least || cp > 0x10FFFFu || (cp >= 0xD800u && cp <= 0xDFFFu)) {
            return false;
        }
        i += static_cast<size_t>(len);
    }
    return true;
}

std::string dumpJson(const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace bk
