#pragma once
// The confirm dialogs of the shops: the check-and-pay base of every confirm button, the OK
// button that opens a dialog, the quantity counter with its digits, the total, the owned count,
// and the counted buy and sell confirms.
//
// Amounts and quantities are held as integers beside their texts (PaymentAmount, the digits'
// values); nothing is read back from a label.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "game/foundation/const_data.h"
#include "game/foundation/ui_components.h"
#include "game/inventory/bag_handler.h"
#include "game/shops/product_window.h"

class ShopConfirmCounterOver;
class ShopProductKindTabButton;

// The amount a dialog text shows, kept as an integer beside the text.
class PaymentAmount : public bk::ComponentT<PaymentAmount> {
  public:
    // The last amount written with showPaymentAmount.
    int64_t value = 0;
};
// Writes `amount` as a decimal integer into the text and keeps it beside the text.
void showPaymentAmount(bk::Text* text, int64_t amount);
// The amount last written with showPaymentAmount (0 when none).
int64_t paymentAmountOf(const bk::Text* text);

// The hero's coins as the status keeper reports them (the stored coins without a keeper), and
// the keeper's clamped change of them.
int64_t shopCoins();
void shopAddCoin(int64_t amount);

// Whether n of the item can go into its bag now: room for all of them and a master-list place
// (a piece without one would silently not be added).
bool shopCanAdd(BagHandler* bags, const bk::GameObject* item, ConstData::ITEM_KIND kind, int n);

// The base of every confirm button: checks the transaction, moves the coins and closes the dialog.
class BaseShopConfirmOKButton : public bk::Component {
  public:
    // Set by the scene builder: the text holding the amount, the chosen product, the hero's bags,
    // which shop this is, and the dialog to hide once done.
    bk::Ref<bk::Text> _paymentText;
    bk::Ref<ProductTempData> _tempData;
    bk::Ref<BagHandler> _bagHandler;
    ConstData::SHOP_KIND _shopKind = ConstData::SHOP_KIND::DEFAULT;
    bk::Ref<VisibleGameObject> _visible;

    // Which shop the button confirms for.
    ConstData::SHOP_KIND ShopnKind() const { return _shopKind; }

    void awake() override;
    void remapRefs(const bk::RefRemap& remap) override;

    // The transaction check: stock for a sale, room and coins otherwise (the counter may be
    // null). Runs again at every confirmation.
    bool isClearButton(ShopConfirmCounterOver* counterOver);
    // Pays (minus) or collects the amount the dialog shows.
    void updatePayment(bool minus);

  protected:
    BaseShopConfirmOKButton() = default;
    BaseShopConfirmOKButton(const BaseShopConfirmOKButton&) = default;
    int64_t amount() const { return paymentAmountOf(_paymentText.get()); }
    void closeDialog();
    // The quantity a counted dialog confirms (1 without a counter), or 0 when the transaction
    // check fails or the record, its item or the bags are missing.
    int confirmedCount(ShopConfirmCounterOver* counter);
    // Rebuilds the tab of `kind` in `tabs` (index = item kind).
    static void rebuildTab(const std::vector<bk::Ref<ShopProductKindTabButton>>& tabs,
                           ConstData::ITEM_KIND kind);
};

// The window's OK button: opens the dialog when a product is chosen.
class ShopOKButton : public bk::ComponentT<ShopOKButton> {
  public:
    ShopOKButton();
    // Set by the scene builder: the chosen product's record and the dialog to show.
    bk::Ref<ProductTempData> _tempData;
    bk::Ref<VisibleGameObject> _visible;

    void awake() override;
    // Shows the dialog when a product is chosen; does nothing otherwise.
    void clickOKButton();
    void remapRefs(const bk::RefRemap& remap) override;
};

// The quantity counter of a dialog: reads its digits and colours them red when the quantity cannot
// go through.
class ShopConfirmCounterOver : public bk::ComponentT<ShopConfirmCounterOver> {
  public:
    // Set by the scene builder: the digit texts, the chosen product's record, the hero's bags and
    // the shop.
    std::vector<bk::Ref<bk::Text>> _counterTextList;  // index 0 the units digit
    bk::Ref<BaseTempData> _tempData;
    bk::Ref<BagHandler> _bagHandler;
    ConstData::SHOP_KIND _shopKind = ConstData::SHOP_KIND::DEFAULT;

    // Which shop the counter counts for.
    ConstData::SHOP_KIND ShopKind() const { return _shopKind; }

    // The quantity the digits show (1 without digits), kept within the int range.
    int calcCounterNum() const;
    // Same as calcCounterNum.
    int getCounterNum() const { return calcCounterNum(); }
    // For a purchase: 0 when the quantity fits the bag, 1 when it does not, 2 when it is not
    // positive.
    int isOverBag(ConstData::ITEM_KIND kind) const;
    // For a sale: 0 when the hero owns the quantity, 1 when not (or nothing chosen), 2 when it is
    // not positive.
    int isEnoughItem(ConstData::ITEM_KIND kind) const;
    // Paints every digit red (over) or white.
    void changeCounterColor(bool over);
    // The colour after a change: against the stock for a sale, the room otherwise.
    void recolour();

    void onEnable() override;
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    ProductTempData* record() const;
};

// One digit text of the counter: its start value and its current value.
class ShopConfirmCounterDigit : public bk::ComponentT<ShopConfirmCounterDigit> {
  public:
    // Set by the scene builder: the digit's start value and its text.
    int _initNumber = 0;
    bk::Ref<bk::Text> _digitText;

    // The start value until the digit is first set.
    int value() const { return set_ ? value_ : _initNumber; }
    // Sets the digit and writes it into its text.
    void setValue(int digit);

    void awake() override;
    void onDisable() override;
    void remapRefs(const bk::RefRemap& remap) override { remap(_digitText); }

  private:
    int value_ = 0;
    bool set_ = false;
};

class ShopConfirmPaymentSum;

// One up or down button of one digit.
class ShopConfirmCounterButton : public bk::ComponentT<ShopConfirmCounterButton> {
  public:
    ShopConfirmCounterButton();
    // Set by the scene builder: the digit it turns, the total and counter to update, and the
    // record.
    bk::Ref<bk::Text> _digitText;
    bk::Ref<ShopConfirmPaymentSum> _sumText;
    bk::Ref<ShopConfirmCounterOver> _counterOver;
    bk::Ref<ProductTempData> _tempData;

    // Turns the digit up (9 wraps to 0) and updates the total and the counter's colour.
    void clickCounterUpButton();
    // Turns the digit down (0 wraps to 9) and updates the total and the counter's colour.
    void clickCounterDownButton();
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    void change(int delta);
};

// The total of the dialog.
class ShopConfirmPaymentSum : public bk::ComponentT<ShopConfirmPaymentSum> {
  public:
    // Set by the scene builder: the counter, the record, the OK button (for its shop),
    // the coin and total texts; _productValue is the unit price, read from the record when shown.
    bk::Ref<ShopConfirmCounterOver> _counterOver;
    bk::Ref<ProductTempData> _tempData;
    bk::Ref<BaseShopConfirmOKButton> _okButton;
    bk::Ref<bk::Text> _goldText;
    int32_t _productValue = 0;
    bk::Ref<bk::Text> _sumText;

    void awake() override;
    void onEnable() override;
    // Shows the total for num pieces (the pawnshop's half price when selling), red when the hero
    // cannot pay it.
    void updateSumText(int num);
    void remapRefs(const bk::RefRemap& remap) override;
};

// The counted confirm of a purchase (or, with _payment false, of a sale without a tab to rebuild).
class ShopConfirmMultiBuyButton
    : public bk::ComponentT<ShopConfirmMultiBuyButton, BaseShopConfirmOKButton> {
  public:
    ShopConfirmMultiBuyButton();
    // Set by the scene builder: the counter, and whether the hero pays (true) or is paid.
    bk::Ref<ShopConfirmCounterOver> _counterOver;
    bool _payment = true;

    // Checks, then moves the coins and the pieces as one saved deal and closes the dialog.
    void clickBuyButton();
    void remapRefs(const bk::RefRemap& remap) override;
};

// The counted confirm of a sale at the pawnshop.
class ShopConfirmMultiSellButton
    : public bk::ComponentT<ShopConfirmMultiSellButton, BaseShopConfirmOKButton> {
  public:
    ShopConfirmMultiSellButton();
    // Set by the scene builder: the counter and the kind tabs to rebuild after a sale.
    bk::Ref<ShopConfirmCounterOver> _counterOver;
    std::vector<bk::Ref<ShopProductKindTabButton>> _tabList;

    // Checks the stock, then collects the coins and removes the pieces as one saved deal, rebuilds
    // the sold kind's tab and closes the dialog.
    void clickSellButton();
    void remapRefs(const bk::RefRemap& remap) override;
};

// How many of the chosen product the hero owns, written when shown.
class ShopHasItemNumText : public bk::ComponentT<ShopHasItemNumText> {
  public:
    // Set by the scene builder: the hero's bags, the chosen product and the text to write.
    bk::Ref<BagHandler> _bagHandler;
    bk::Ref<ProductTempData> _tempData;
    bk::Ref<bk::Text> _text;

    void awake() override;
    void onEnable() override;
    void remapRefs(const bk::RefRemap& remap) override;
};
