#pragma once
// What the payment front shares with the platform payment managers, so that a platform needs
// nothing of the front that chooses it: the price table, the holder of unclaimed results and the
// front's product list.

#include <functional>
#include <string>

#include "game/services/framework_utils.h"
#include "game/services/payments/game_store.h"

namespace pellorks {

// State the payment front and the platform stores share.
struct PaymentShared {
    // The prices by product id, as texts; replaced whole by each price answer of the store.
    static inline StringTable PriceDict;
    // A store's purchase result that no open purchase claims (late, repeated, for another
    // product, or delivered again at the next start): success or not, with the whole answer.
    // Set once by whoever holds the orders the player made; unset, such a result is logged.
    using UnclaimedPurchase =
        std::function<void(const std::string& productId, bool success, const std::string& text)>;
    static inline UnclaimedPurchase unclaimedPurchase;
    // The products the front holds (the front is made at the first call, as its singleton is);
    // defined beside the front.
    static ProductMap& frontProducts();
};

}  // namespace pellorks
