#pragma once
// The tips the player has ordered and not yet been granted, held on disk so that a paid tip is
// never lost: not when the tip panel has gone before the store answers (closed, another scene),
// not when the game is killed between the order and the answer (the store delivers its answer
// again at the next start).
//
// The orders are the text preference "IAP_OPEN_ORDER": the product ids, joined by ",", oldest
// first. Rules kept by every operation:
//  - an order reaches the disk before the purchase goes to the store;
//  - a success is granted only for an ordered product, and the grant (the first tip's coins
//    with their mark "IS_RESTORE_REC", the advert removal) and the order's end are one commit:
//    after a kill either both are on disk or neither, so no success is granted twice;
//  - a refusal or failure from the store ends the order; a purchase the store never answered
//    keeps it, so that a late success still pays.

#include <functional>
#include <string>
#include <vector>

// The open tip orders on disk; every operation keeps the rules above.
class TipOrders {
  public:
    // The preference that holds the open orders.
    static inline const std::string kKey = "IAP_OPEN_ORDER";
    // The mark of the device's first tip, and the coins that first tip gives.
    static inline const std::string IS_RESTORE_REC = "IS_RESTORE_REC";
    static constexpr int kFirstTipCoins = 2000;
    // Shows a late grant to the player (the tip panel sets it; the orders know no window).
    static inline std::function<void()> lateGrantShown;

    // The open orders, oldest first.
    static std::vector<std::string> open();
    static bool isOpen(const std::string& productId);
    // Holds an order for `productId` on disk (once per product); false when it could not be
    // written, and then the purchase must not go out.
    static bool place(const std::string& productId);
    // The store took the payment for `productId`: grants the tip and ends its order, in one
    // commit. False (logged, nothing granted) when no order of that product is open.
    static bool grant(const std::string& productId);
    // The store refused or failed `productId`: its order ends (nothing when none is open).
    static void end(const std::string& productId);
    // The reward of a tip or restore: the first one's coins with their mark, then the advert
    // removal, in one commit (joins an open deal).
    static void reward();

    // Makes this the holder of the orders for store results that no open purchase claims
    // (PellorkPaymentMgr::unclaimedPurchase); start-up calls it before any answer can arrive.
    static void install();
};
