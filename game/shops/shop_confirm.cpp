/*
 * Runs the confirm dialogs of the shops, from choosing a quantity to exchanging coins for items.
 * ShopOKButton switches the dialog's visibility only when the selection record holds a product.
 * Each digit button changes one counter digit, after which the total is rewritten and the digits
 * are recoloured from the new quantity. A confirm button then asks confirmedCount for the approved
 * quantity, where 0 means refusal, and makes the coin and bag changes inside one SaveDeal. The
 * record and the bag handler are shared by these parts and must be wired to the same objects for
 * the checks and the deal to agree.
 */
#include "game/shops/shop_confirm.h"

#include <algorithm>
#include <climits>

#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "game/foundation/data_key.h"
#include "game/foundation/player_stats.h"
#include "game/foundation/save_deal.h"
#include "game/shops/shop_rules.h"

// ---- amounts and coins ----

void showPaymentAmount(bk::Text* text, int64_t amount) {
    // The number is kept in a PaymentAmount component on the text's own object, so it can be read
    // back without parsing the displayed string. The component is added at the first call and
    // reused afterwards.
    if (text == nullptr) {
        return;
    }
    text->setText(std::to_string(amount));
    PaymentAmount* holder = text->gameObject().getComponent<PaymentAmount>();
    if (holder == nullptr) {
        holder = text->gameObject().addComponent<PaymentAmount>();
    }
    holder->value = amount;
}

// Gives 0 for a null text and for one that showPaymentAmount has never written.
int64_t paymentAmountOf(const bk::Text* text) {
    if (text == nullptr) {
        return 0;
    }
    const PaymentAmount* holder = text->gameObject().getComponent<PaymentAmount>();
    return holder != nullptr ? holder->value : 0;
}

// The live PlayerStats has precedence; the stored preference is read only when there is no
// instance, with 0 for a missing entry.
int64_t shopCoins() {
    if (PlayerStats* keeper = PlayerStats::InstancePlayerStats()) {
        return keeper->getHasCoin();
    }
    return bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN, 0);
}

// A positive amount pays the player and a negative one charges. Clamping to the coin limit in both
// directions comes before the narrowing to 32 bits, so a huge total cannot wrap round and change
// its sign.
void shopAddCoin(int64_t amount) {
    const auto step = static_cast<int32_t>(
        std::clamp<int64_t>(amount, -PlayerStats::MAX_COIN, PlayerStats::MAX_COIN));
    if (PlayerStats* keeper = PlayerStats::InstancePlayerStats()) {
        keeper->addCoin(step);
        return;
    }
    // The sum is made in 64 bits and then held between 0 and the limit: 30 coins with a step of
    // -50 gives -20, which is stored as 0. Refusing an unaffordable purchase is therefore up to
    // isClearButton, not to this function.
    const int64_t now = bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN, 0);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, static_cast<int32_t>(std::clamp<int64_t>(
                                                            now + step, 0, PlayerStats::MAX_COIN)));
}

// Two conditions must hold: the bag has room for n more, and it already knows the item. A null
// argument or a quantity of zero or less is refused before either is tested.
bool shopCanAdd(BagHandler* bags, const bk::GameObject* item, ConstData::ITEM_KIND kind, int n) {
    if (bags == nullptr || item == nullptr || n <= 0) {
        return false;
    }
    if (bags->isOverBag(item, kind, n)) {
        return false;
    }
    // There is one bag per kind, picked by the kind's index. An item the bag cannot find gives a
    // negative index and is refused even when there is room.
    const BagList* bag = bags->_bagList[static_cast<size_t>(ConstData::itemKindIndex(kind))];
    return bag != nullptr && bag->searchItemListIndex(item) >= 0;
}

// ---- confirm base ----

void BaseShopConfirmOKButton::awake() {
    _visible = getComponent<VisibleGameObject>();
}

void BaseShopConfirmOKButton::remapRefs(const bk::RefRemap& remap) {
    remap(_paymentText);
    remap(_tempData);
    remap(_bagHandler);
    remap(_visible);
}

// A positive result also promises that the record, its product and the bag handler exist, which is
// why the click handlers use them without further null checks. A dialog without a counter deals in
// one piece.
int BaseShopConfirmOKButton::confirmedCount(ShopConfirmCounterOver* counter) {
    if (!isClearButton(counter)) {
        return 0;
    }
    ProductTempData* r = _tempData.get();
    if (r == nullptr || r->ProductData() == nullptr || _bagHandler.get() == nullptr) {
        return 0;
    }
    return counter != nullptr ? counter->calcCounterNum() : 1;
}

// Pawn deals are judged by what the player owns and ignore coins; other shops need both bag room
// and enough coins. With a counter, its result decides on the quantity, and anything above 0 is a
// refusal. Without one, a single piece is tested directly.
bool BaseShopConfirmOKButton::isClearButton(ShopConfirmCounterOver* counterOver) {
    const int64_t coins = shopCoins();
    const int64_t money = amount();
    const bool pawn = _shopKind == ConstData::SHOP_KIND::PAWN;
    ProductTempData* record = _tempData.get();
    bk::GameObject* item = record != nullptr ? record->ProductData() : nullptr;
    const ConstData::ITEM_KIND kind =
        record != nullptr ? record->ProductKind() : ConstData::ITEM_KIND::WEAPON;
    if (counterOver != nullptr) {
        if (pawn) {
            if (counterOver->isEnoughItem(kind) > 0) {
                return false;
            }
        } else if (counterOver->isOverBag(kind) > 0) {
            return false;
        }
    } else if (BagHandler* bags = _bagHandler.get()) {
        if (pawn) {
            return true;
        }
        if (!shopCanAdd(bags, item, kind, 1)) {
            return false;
        }
    }
    // Having exactly the price is enough: 100 coins pay for a total of 100, while 99 do not.
    return pawn || coins >= money;
}

// True charges the player, false pays out.
void BaseShopConfirmOKButton::updatePayment(bool minus) {
    const int64_t money = amount();
    shopAddCoin(minus ? -money : money);
}

void BaseShopConfirmOKButton::closeDialog() {
    if (VisibleGameObject* v = _visible.get()) {
        v->changeVisible();
    }
}

// The tab list must be in the order of itemKindIndex. A kind without a tab is skipped.
void BaseShopConfirmOKButton::rebuildTab(const std::vector<bk::Ref<ShopProductKindTabButton>>& tabs,
                                         ConstData::ITEM_KIND kind) {
    const auto i = static_cast<size_t>(ConstData::itemKindIndex(kind));
    if (i < tabs.size()) {
        if (ShopProductKindTabButton* tab = tabs[i].get()) {
            // changeProductKindTab returns early for a tab already marked as selected, so without
            // this the sold items would stay listed. The tab's own toggle still has to be on for
            // the rebuild to happen.
            tab->setSelect(false);
            tab->changeProductKindTab(true);
        }
    }
}

// ---- OK button ----

ShopOKButton::ShopOKButton() {
    // The click arrives as a message by this name, so the sender's text must match it.
    onMessage("clickOKButton", &ShopOKButton::clickOKButton);
}

void ShopOKButton::awake() {
    _visible = getComponent<VisibleGameObject>();
}

// Without a chosen product the click does nothing, so no dialog opens on an empty record.
void ShopOKButton::clickOKButton() {
    ProductTempData* r = _tempData.get();
    if (r == nullptr || r->ProductData() == nullptr) {
        return;
    }
    if (VisibleGameObject* v = _visible.get()) {
        v->changeVisible();
    }
}

void ShopOKButton::remapRefs(const bk::RefRemap& remap) {
    remap(_tempData);
    remap(_visible);
}

// ---- counter ----

ProductTempData* ShopConfirmCounterOver::record() const {
    // Null covers both an unset reference and a record of another type; each is logged.
    auto* r = dynamic_cast<ProductTempData*>(_tempData.get());
    if (r == nullptr) {
        bk::Log::error("ProductTempDataがない!");
    }
    return r;
}

// A missing text or digit component counts as 0 but still takes its place in the list, so the
// remaining digits keep their positions.
int ShopConfirmCounterOver::calcCounterNum() const {
    std::vector<int> digits;
    for (const auto& t : _counterTextList) {
        int d = 0;
        if (bk::Text* text = t.get()) {
            if (auto* digit = text->gameObject().getComponent<ShopConfirmCounterDigit>()) {
                d = digit->value();
            }
        }
        digits.push_back(d);
    }
    // The quantity is clamped before narrowing, since a long row of digits could exceed the int
    // range.
    return static_cast<int>(
        std::clamp<int64_t>(shop_rules::counterQuantity(digits), INT32_MIN, INT32_MAX));
}

// Returns 0 when the quantity fits, 1 when it does not or the item or bag is missing, and 2 when
// the quantity is zero or less. Callers test only for a result above 0.
int ShopConfirmCounterOver::isOverBag(ConstData::ITEM_KIND kind) const {
    const int n = calcCounterNum();
    if (n <= 0) {
        return 2;
    }
    ProductTempData* r = record();
    bk::GameObject* item = r != nullptr ? r->ProductData() : nullptr;
    return shopCanAdd(_bagHandler.get(), item, kind, n) ? 0 : 1;
}

// Uses the same codes as isOverBag, but asks whether the player owns n of the item instead of
// whether n more would fit.
int ShopConfirmCounterOver::isEnoughItem(ConstData::ITEM_KIND kind) const {
    const int n = calcCounterNum();
    bk::Log::info("Num:" + std::to_string(n));
    if (n <= 0) {
        return 2;
    }
    ProductTempData* r = record();
    bk::GameObject* item = r != nullptr ? r->ProductData() : nullptr;
    BagHandler* bags = _bagHandler.get();
    if (bags == nullptr || item == nullptr) {
        return 1;
    }
    return bags->isEnoughMultipleItem(item, kind, n) ? 0 : 1;
}

void ShopConfirmCounterOver::changeCounterColor(bool over) {
    for (const auto& t : _counterTextList) {
        TextColorChanger::changeColor(t.get(), over ? "Red" : "White");
    }
}

// A quantity of zero turns the digits red as well, because both checks return 2 for it.
void ShopConfirmCounterOver::recolour() {
    ProductTempData* r = record();
    const ConstData::ITEM_KIND kind =
        r != nullptr ? r->ProductKind() : ConstData::ITEM_KIND::WEAPON;
    const int result =
        _shopKind == ConstData::SHOP_KIND::PAWN ? isEnoughItem(kind) : isOverBag(kind);
    changeCounterColor(result > 0);
}

// A pawn counter opens in white without a stock check, and recolour applies the check from the
// first digit click on. In other shops the opening quantity is tested at once.
void ShopConfirmCounterOver::onEnable() {
    if (_shopKind == ConstData::SHOP_KIND::PAWN) {
        changeCounterColor(false);
        return;
    }
    ProductTempData* r = record();
    const ConstData::ITEM_KIND kind =
        r != nullptr ? r->ProductKind() : ConstData::ITEM_KIND::WEAPON;
    changeCounterColor(isOverBag(kind) > 0);
}

void ShopConfirmCounterOver::remapRefs(const bk::RefRemap& remap) {
    remap(_counterTextList);
    remap(_tempData);
    remap(_bagHandler);
}

// The value is stored even when no text is wired, so the quantity does not depend on the display.
void ShopConfirmCounterDigit::setValue(int digit) {
    value_ = digit;
    set_ = true;
    if (bk::Text* t = _digitText.get()) {
        t->setText(std::to_string(digit));
    }
}

void ShopConfirmCounterDigit::awake() {
    if (!_digitText) {
        _digitText = getComponent<bk::Text>();
    }
    setValue(_initNumber);
}

// Resetting on hiding means the next opening starts from the initial number instead of the last
// quantity entered.
void ShopConfirmCounterDigit::onDisable() {
    setValue(_initNumber);
}

ShopConfirmCounterButton::ShopConfirmCounterButton() {
    onMessage("clickCounterUpButton", &ShopConfirmCounterButton::clickCounterUpButton);
    onMessage("clickCounterDownButton", &ShopConfirmCounterButton::clickCounterDownButton);
}

void ShopConfirmCounterButton::clickCounterUpButton() {
    change(+1);
}

void ShopConfirmCounterButton::clickCounterDownButton() {
    change(-1);
}

// Only the sign of delta matters. This one digit changes and nothing is carried into its
// neighbours.
void ShopConfirmCounterButton::change(int delta) {
    bk::Text* text = _digitText.get();
    if (text == nullptr) {
        return;
    }
    auto* digit = text->gameObject().getComponent<ShopConfirmCounterDigit>();
    if (digit == nullptr) {
        return;
    }
    digit->setValue(delta > 0 ? shop_rules::digitUp(digit->value())
                              : shop_rules::digitDown(digit->value()));
    // The digit must already hold its new value here, since calcCounterNum and recolour both read
    // the digits again. Without a counter the total is for one piece.
    ShopConfirmCounterOver* counter = _counterOver.get();
    if (ShopConfirmPaymentSum* sum = _sumText.get()) {
        sum->updateSumText(counter != nullptr ? counter->calcCounterNum() : 1);
    }
    if (counter != nullptr) {
        counter->recolour();
    }
}

void ShopConfirmCounterButton::remapRefs(const bk::RefRemap& remap) {
    remap(_digitText);
    remap(_sumText);
    remap(_counterOver);
    remap(_tempData);
}

// ---- total ----

void ShopConfirmPaymentSum::awake() {
    _productValue = 0;
    if (!_sumText) {
        _sumText = getComponent<bk::Text>();
    }
}

// The price is taken from the record once per opening, and the digit clicks that follow multiply
// this stored copy. Without a record the earlier price stays.
void ShopConfirmPaymentSum::onEnable() {
    if (ProductTempData* r = _tempData.get()) {
        _productValue = r->ProductValue();
    }
    ShopConfirmCounterOver* counter = _counterOver.get();
    updateSumText(counter != nullptr ? counter->calcCounterNum() : 1);
}

// With 500 coins, a purchase total of 600 is shown in red and one of 500 in white. For a pawn deal
// the total is replaced by the pawn price and the colour is white whatever the coins, because the
// player receives the money.
void ShopConfirmPaymentSum::updateSumText(int num) {
    int64_t total = shop_rules::totalPrice(num, _productValue);
    const char* colour = shopCoins() < total ? "Red" : "White";
    BaseShopConfirmOKButton* ok = _okButton.get();
    if (ok != nullptr && ok->ShopnKind() == ConstData::SHOP_KIND::PAWN) {
        total = shop_rules::pawnTotal(num, _productValue);
        colour = "White";
    }
    showPaymentAmount(_sumText.get(), total);
    TextColorChanger::changeColor(_sumText.get(), colour);
    TextColorChanger::changeColor(_goldText.get(), colour);
}

void ShopConfirmPaymentSum::remapRefs(const bk::RefRemap& remap) {
    remap(_counterOver);
    remap(_tempData);
    remap(_okButton);
    remap(_goldText);
    remap(_sumText);
}

// ---- counted buy and sell ----

ShopConfirmMultiBuyButton::ShopConfirmMultiBuyButton() {
    onMessage("clickBuyButton", &ShopConfirmMultiBuyButton::clickBuyButton);
}

// _payment selects the direction: true charges coins and adds items, false pays coins and removes
// them.
void ShopConfirmMultiBuyButton::clickBuyButton() {
    const int n = confirmedCount(_counterOver.get());
    if (n <= 0) {
        return;
    }
    ProductTempData* r = _tempData.get();
    BagHandler* bags = _bagHandler.get();
    if (!_payment && !bags->isEnoughMultipleItem(r->ProductData(), r->ProductKind(), n)) {
        return;  // nothing to hand over: no coins either
    }
    {
        // The inner block bounds the SaveDeal: it is created before the coins move and ends after
        // the bag has changed, before the dialog closes. Both changes have to stay inside it to
        // belong to the same deal.
        SaveDeal deal(_payment ? "purchase" : "sale");
        updatePayment(_payment);
        if (_payment) {
            bags->addItem(r->ProductData(), r->ProductKind(), n);
        } else {
            bags->removeItem(r->ProductData(), r->ProductKind(), n, -1);
        }
    }
    closeDialog();
}

// The base call covers the references all confirm buttons share; an override that omits it would
// leave them out.
void ShopConfirmMultiBuyButton::remapRefs(const bk::RefRemap& remap) {
    BaseShopConfirmOKButton::remapRefs(remap);
    remap(_counterOver);
}

ShopConfirmMultiSellButton::ShopConfirmMultiSellButton() {
    onMessage("clickSellButton", &ShopConfirmMultiSellButton::clickSellButton);
}

void ShopConfirmMultiSellButton::clickSellButton() {
    const int n = confirmedCount(_counterOver.get());
    if (n <= 0) {
        return;
    }
    ProductTempData* r = _tempData.get();
    BagHandler* bags = _bagHandler.get();
    // Without a counter, isClearButton approves a pawn deal with no stock test, so this check is
    // what prevents coins being paid for items the bag lacks.
    if (!bags->isEnoughMultipleItem(r->ProductData(), r->ProductKind(), n)) {
        return;
    }
    const ConstData::ITEM_KIND kind = r->ProductKind();
    {
        SaveDeal deal("sale");
        updatePayment(false);
        bags->removeItem(r->ProductData(), kind, n, -1);
    }
    // Runs after the removal so the new rows reflect the changed bag. The rebuild also clears the
    // tab's selection record, so the sold product should not be read from it afterwards.
    rebuildTab(_tabList, kind);
    closeDialog();
}

void ShopConfirmMultiSellButton::remapRefs(const bk::RefRemap& remap) {
    BaseShopConfirmOKButton::remapRefs(remap);
    remap(_counterOver);
    remap(_tabList);
}

// ---- owned count ----

void ShopHasItemNumText::awake() {
    if (!_text) {
        _text = getComponent<bk::Text>();
    }
}

// The owned count is read only on enabling; a bag change while the text is visible appears at the
// next opening.
void ShopHasItemNumText::onEnable() {
    ProductTempData* r = _tempData.get();
    BagHandler* bags = _bagHandler.get();
    bk::Text* t = _text.get();
    if (r == nullptr || bags == nullptr || t == nullptr) {
        return;
    }
    t->setText(std::to_string(bags->getBagItemNum(r->ProductData(), r->ProductKind())));
}

void ShopHasItemNumText::remapRefs(const bk::RefRemap& remap) {
    remap(_bagHandler);
    remap(_tempData);
    remap(_text);
}
