#pragma once
// The tips the store sells: six non-consumable products of 3 to 68 yuan, in the panel's order,
// with the prices the store last answered.

#include <string>
#include <vector>

#include "game/services/framework_utils.h"

// One tip as the panel shows and the store sells it.
struct IAPProdcutItem {
    // Its icon, store id, name and description.
    std::string IconPath;
    std::string PurchaseID;
    std::string ItemName;
    std::string ItemDesc;
    std::string Price;  // yuan, as the store writes it
    // Whether it can be bought again (no tip can).
    bool IsConsumable = false;
};

// The table of tips the panel offers.
class IAPProductstTable {
  public:
    // The six tips in panel order (prices as last answered by the store).
    static std::vector<IAPProdcutItem>& Data();
    // Every item whose id the table holds takes its price text.
    static void UpdatePrice(const pellorks::StringTable& prices);

    // The store ids of the six tips.
    struct GameProducts {
        static constexpr const char* Donate_type_0 = "brightkeep_donate_type_0";
        static constexpr const char* Donate_type_1 = "brightkeep_donate_type_1";
        static constexpr const char* Donate_type_2 = "brightkeep_donate_type_2";
        static constexpr const char* Donate_type_3 = "brightkeep_donate_type_3";
        static constexpr const char* Donate_type_4 = "brightkeep_donate_type_4";
        static constexpr const char* Donate_type_5 = "brightkeep_donate_type_5";
        // True for a product of the table that cannot be bought again.
        static bool IsNoncosumable(const std::string& id);
    };
    // True when `id` is one of the table's tips.
    static bool isTip(const std::string& id);
};
