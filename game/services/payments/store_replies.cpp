/*
 * Turns the payment bridge's text answers into typed values. Comma-separated answers go through
 * split and are then checked for enough fields, while JSON answers must pass looksLikeJson before
 * the deserializer sees them. The functions share no state, and unusable input comes back as
 * nullopt, 0 or an empty list.
 */
#include "game/services/payments/store_replies.h"

#include <charconv>
#include <cmath>

namespace pellorks::store_replies {

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    size_t from = 0;
    while (true) {
        const size_t comma = text.find(',', from);
        if (comma == std::string::npos) {
            out.push_back(text.substr(from));
            return out;
        }
        out.push_back(text.substr(from, comma - from));
        // After a trailing comma this equals text.size(), where substr is still valid and gives
        // the last, empty field.
        from = comma + 1;
    }
}

std::optional<PurchaseResult> parsePurchaseResult(const std::string& text) {
    if (text.find(',') == std::string::npos) {
        return std::nullopt;
    }
    std::vector<std::string> f = split(text);
    if (f.size() < 3) {
        return std::nullopt;
    }
    return PurchaseResult{f[0], f[1], f[2]};
}

std::optional<PurchaseRequest> parsePurchaseRequest(const std::string& text) {
    if (text.find(',') == std::string::npos) {
        return std::nullopt;
    }
    std::vector<std::string> f = split(text);
    // Field f[3] is read below, so at least four fields are needed.
    if (f.size() <= 3) {
        return std::nullopt;
    }
    return PurchaseRequest{f[0], f[1], f[2], f[3]};
}

float parsePrice(const std::string& text) {
    size_t b = 0;
    size_t e = text.size();
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (b < e && space(text[b])) {
        ++b;
    }
    while (e > b && space(text[e - 1])) {
        --e;
    }
    if (b < e && text[b] == '+') {
        ++b;  // from_chars takes no plus sign
        // from_chars does accept a minus sign, so without this test "+-5" would be read as -5.
        if (b < e && text[b] == '-') {
            return 0.0f;
        }
    }
    float value = 0.0f;
    const char* first = text.data() + b;
    const char* last = text.data() + e;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // Requiring ptr to reach last refuses trailing text such as "12abc". from_chars also reads
    // "inf" and "nan", which the finite test turns into 0.
    if (ec != std::errc() || ptr != last || first == last || !std::isfinite(value)) {
        return 0.0f;
    }
    return value;
}

bool looksLikeJson(const std::string& text) {
    return text.find('{') != std::string::npos && text.find('}') != std::string::npos;
}

std::optional<StringTable> readStringTable(const std::string& text, std::string* error) {
    if (!looksLikeJson(text)) {
        return std::nullopt;
    }
    Deserialized<StringTable> d = FrameworkUtils::JsonDeserialize<StringTable>(text);
    // Written on success as well, so an old message does not survive a parse; after a failed brace
    // test the caller's string is left untouched.
    if (error != nullptr) {
        *error = d.error;
    }
    return d.value;
}

std::vector<std::string> ownedProducts(const std::string& text) {
    std::vector<std::string> owned;
    if (std::optional<StringTable> t = readStringTable(text)) {
        for (const auto& [id, value] : t->entries()) {
            if (value == "true") {
                owned.push_back(id);
            }
        }
    }
    return owned;
}

}  // namespace pellorks::store_replies
