#pragma once
// Reading the payment bridge's answers. Every answer is outside input: fields are counted,
// JSON must have the expected shape, and nothing here throws.

#include <optional>
#include <string>
#include <vector>

#include "game/services/framework_utils.h"

namespace pellorks::store_replies {

// The text split at every ',' (empty fields kept: "a,,b," gives four).
std::vector<std::string> split(const std::string& text);

// A purchase result "product id,result code,order id". Nullopt without a comma or with
// fewer than three fields; extra fields are ignored.
struct PurchaseResult {
    std::string productId;
    std::string code;
    std::string orderId;
};
// Reads a purchase result (see PurchaseResult).
std::optional<PurchaseResult> parsePurchaseResult(const std::string& text);

// An order placed: "order id,product id,price in yuan,pay method"; nullopt unless there are
// more than three fields.
struct PurchaseRequest {
    std::string orderId;
    std::string productId;
    std::string price;
    std::string payMethod;
};
// Reads an order placed (see PurchaseRequest).
std::optional<PurchaseRequest> parsePurchaseRequest(const std::string& text);

// A price text in yuan as a 32-bit float, whatever the locale; 0 when it is not a finite
// number (surrounding spaces allowed).
float parsePrice(const std::string& text);

// True when the text holds both "{" and "}", the test the bridge's JSON answers must pass.
bool looksLikeJson(const std::string& text);

// A JSON object of texts, read when the text passes the brace test. `error` is filled when it
// passed the test but was no valid JSON.
std::optional<StringTable> readStringTable(const std::string& text, std::string* error = nullptr);

// The products a restore answer reports as owned (value exactly "true"), in the answer's
// order; none when the answer cannot be read.
std::vector<std::string> ownedProducts(const std::string& text);

}  // namespace pellorks::store_replies
