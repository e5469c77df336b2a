/*
 * Builds the tip table on first use and answers lookups by store id with linear searches over its
 * rows. Callers share the one mutable table through Data(), so a price written by UpdatePrice
 * shows to whoever reads it next, until the world reset rebuilds the rows with their built-in
 * prices.
 */
#include "game/services/glue/iap_products.h"

#include "engine/core/engine.h"

namespace {

std::vector<IAPProdcutItem> makeTable() {
    const char* ids[] = {IAPProductstTable::GameProducts::Donate_type_0,
                         IAPProductstTable::GameProducts::Donate_type_1,
                         IAPProductstTable::GameProducts::Donate_type_2,
                         IAPProductstTable::GameProducts::Donate_type_3,
                         IAPProductstTable::GameProducts::Donate_type_4,
                         IAPProductstTable::GameProducts::Donate_type_5};
    const char* yuan[] = {"3", "6", "12", "18", "30", "68"};
    std::vector<IAPProdcutItem> out;
    // ids and yuan are paired by position and must stay equally long: i = 2 gives Donate_type_2,
    // the name "打赏12元" and the price "12".
    for (size_t i = 0; i < std::size(ids); ++i) {
        IAPProdcutItem item;
        item.PurchaseID = ids[i];
        item.ItemName = std::string("打赏") + yuan[i] + "元";
        item.ItemDesc = "打赏后可以去除游戏中的广告";
        item.Price = yuan[i];
        out.push_back(std::move(item));
    }
    return out;
}

std::vector<IAPProdcutItem>& table() {
    static std::vector<IAPProdcutItem> t = makeTable();
    return t;
}

// A new world is a new process: the prices the store answered are forgotten.
const bool resetWithWorld = [] {
    bk::Engine::addResetHook([] { table() = makeTable(); });
    return true;
}();

}  // namespace

std::vector<IAPProdcutItem>& IAPProductstTable::Data() {
    (void)resetWithWorld;
    return table();
}

void IAPProductstTable::UpdatePrice(const pellorks::StringTable& prices) {
    // Items absent from the answer keep the price they had. Only Price changes; ItemName keeps its
    // built-in amount.
    for (IAPProdcutItem& item : Data()) {
        if (const std::string* price = prices.find(item.PurchaseID)) {
            item.Price = *price;
        }
    }
}

bool IAPProductstTable::GameProducts::IsNoncosumable(const std::string& id) {
    for (const IAPProdcutItem& item : Data()) {
        if (item.PurchaseID == id) {
            return !item.IsConsumable;
        }
    }
    // An unknown id gives false, just as a consumable product would; isTip tells the two apart.
    return false;
}

bool IAPProductstTable::isTip(const std::string& id) {
    for (const IAPProdcutItem& item : Data()) {
        if (item.PurchaseID == id) {
            return true;
        }
    }
    return false;
}
