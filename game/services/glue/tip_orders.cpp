/*
 * Keeps the list of open tip orders in one preference and turns store results into rewards. place
 * adds an id before the purchase; later grant removes it and pays the reward, or end removes it
 * without one. These three read the list afresh through open and write changes back through store,
 * so no copy in memory can go stale. install routes results that no purchase claims into grant or
 * end.
 */
#include "game/services/glue/tip_orders.h"
#include "game/services/glue/iap_products.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "game/foundation/data_key.h"
#include "game/foundation/player_stats.h"
#include "game/foundation/save_deal.h"
#include "game/services/glue/game_ad_manager.h"
#include "game/services/payments/payment_mgr.h"
#include "game/services/payments/store_replies.h"

namespace {

void store(const std::vector<std::string>& orders) {
    // An empty list is stored as a missing key, which open reads back as no orders.
    if (orders.empty()) {
        bk::Prefs::deleteKey(TipOrders::kKey);
        return;
    }
    std::string text;
    for (const std::string& id : orders) {
        text += (text.empty() ? "" : ",") + id;
    }
    bk::Prefs::setString(TipOrders::kKey, text);
}

// Removes the first match only and tells whether there was one; place keeps ids unique, so one is
// enough.
bool without(std::vector<std::string>& orders, const std::string& productId) {
    auto it = std::find(orders.begin(), orders.end(), productId);
    if (it == orders.end()) {
        return false;
    }
    orders.erase(it);
    return true;
}

// The first tip's coins: into the status keeper when the scene has one, else straight into
// the preference it starts from (a late answer can come in any scene).
void addFirstTipCoins() {
    if (PlayerStats* stats = PlayerStats::InstancePlayerStats()) {
        stats->addCoin(TipOrders::kFirstTipCoins);
        return;
    }
    // Summed in 64 bits, because a balance near the int32 limit plus 2000 would overflow before
    // the clamp.
    const int64_t coins =
        static_cast<int64_t>(bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN, 0)) +
        TipOrders::kFirstTipCoins;
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN,
                      static_cast<int32_t>(std::clamp<int64_t>(coins, 0, PlayerStats::MAX_COIN)));
}

}  // namespace

std::vector<std::string> TipOrders::open() {
    std::vector<std::string> out;
    for (std::string& id : pellorks::store_replies::split(bk::Prefs::getString(kKey, ""))) {
        if (!id.empty()) {
            out.push_back(std::move(id));
        }
    }
    return out;
}

bool TipOrders::isOpen(const std::string& productId) {
    const std::vector<std::string> orders = open();
    return std::find(orders.begin(), orders.end(), productId) != orders.end();
}

bool TipOrders::place(const std::string& productId) {
    std::vector<std::string> orders = open();
    if (std::find(orders.begin(), orders.end(), productId) == orders.end()) {
        orders.push_back(productId);
        store(orders);
    }
    // Commits even when the order was already listed, since the caller needs to know that it is on
    // disk.
    SaveDeal deal("tip-order");
    if (!deal.commit()) {
        bk::Log::error("TipOrders: the order of " + productId + " could not be saved");
        return false;
    }
    return true;
}

void TipOrders::reward() {
    SaveDeal deal("tip");
    // The mark makes the coins a one-time gift: the first call adds 2000, a later one only removes
    // the adverts.
    if (bk::Prefs::getInt(IS_RESTORE_REC, 0) == 0) {
        bk::Prefs::setInt(IS_RESTORE_REC, 1);
        addFirstTipCoins();
    }
    GameAdManager::Instance()->SetAdRemove(true);  // its flush joins the deal
}

bool TipOrders::grant(const std::string& productId) {
    std::vector<std::string> orders = open();
    if (!without(orders, productId)) {
        bk::Log::warning("TipOrders: no open order of " + productId + "; nothing granted");
        return false;
    }
    // Opened before store, so that the removed order and the reward, whose own deal joins this
    // one, reach the disk together.
    SaveDeal deal("tip");
    store(orders);
    reward();
    bk::Log::info("TipOrders: granted " + productId);
    return true;
}

void TipOrders::end(const std::string& productId) {
    std::vector<std::string> orders = open();
    if (without(orders, productId)) {
        SaveDeal deal("tip-order-end");
        store(orders);
        bk::Log::info("TipOrders: the order of " + productId + " ended unpaid");
    }
}

void TipOrders::install() {
    pellorks::PellorkPaymentMgr::unclaimedPurchase = [](const std::string& productId, bool success,
                                                        const std::string& /*text*/) {
        if (!IAPProductstTable::isTip(productId)) {
            bk::Log::warning("TipOrders: a store result for " + productId + ", not a tip");
            return;
        }
        if (success) {
            // A repeated success finds no open order, so grant returns false and nothing is shown
            // to the player.
            if (grant(productId) && lateGrantShown) {
                lateGrantShown();
            }
        } else {
            end(productId);
        }
    };
}
