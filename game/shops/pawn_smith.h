#pragma once
// The pawnshop, which buys the hero's items at half their base price, and the smith, who
// restores worn weapons and armour for a price that grows with the wear. Both list the bags.

#include <vector>

#include "game/shops/product_window.h"
#include "game/shops/shop_confirm.h"

// The pawnshop's rows: what the bags hold, at the pawn price.
class PawnProductWindowCreator
    : public bk::ComponentT<PawnProductWindowCreator, BaseProductWindowCreator> {
  public:
    void createProducts() override;
};

// The smith's rows: the weapons and armour in the bags, at the repair price.
class SmithProductWindowCreator
    : public bk::ComponentT<SmithProductWindowCreator, BaseProductWindowCreator> {
  public:
    void createProducts() override;
};

// The pawnshop's OK button: the single-sale dialog for pieces, the counter dialog for stacks.
class PawnSellButton : public bk::ComponentT<PawnSellButton> {
  public:
    // Answers the button's message "clickPawnSellButton".
    PawnSellButton();
    bk::Ref<ProductTempData> _tempData;                 // the chosen row
    std::vector<bk::Ref<bk::GameObject>> _visibleList;  // the single-sale, then the counter dialog

    // Opens the dialog that fits the chosen row; nothing without a choice.
    void clickPawnSellButton();
    void remapRefs(const bk::RefRemap& remap) override;
};

// Sells one weapon or armour piece, keeping the equipped positions on the same pieces.
class ShopConfirmSingleSellButton
    : public bk::ComponentT<ShopConfirmSingleSellButton, BaseShopConfirmOKButton> {
  public:
    // Answers the dialog's sell message.
    ShopConfirmSingleSellButton();
    std::vector<bk::Ref<ShopProductKindTabButton>> _tabList;  // rebuilt after the sale
    bk::Ref<DurableProductTempData> _pawnTemp;                // the chosen piece
    bk::Ref<ProductWindowInfo> _windowInfo;                   // the kind the window lists

    // Sells the chosen piece for the pawn price, once the dialog's checks pass.
    void clickSellButton();
    // Moves the equipped position so that it stays on the same piece after the sale.
    void changeEquipInventory();
    void remapRefs(const bk::RefRemap& remap) override;
};

// Restores the chosen piece to full durability.
class ShopConfirmSmithButton
    : public bk::ComponentT<ShopConfirmSmithButton, BaseShopConfirmOKButton> {
  public:
    // Answers the dialog's repair message.
    ShopConfirmSmithButton();
    std::vector<bk::Ref<ShopProductKindTabButton>> _tabList;  // rebuilt after the repair
    bk::Ref<DurableProductTempData> _durableTemp;             // the chosen piece

    // Restores the chosen piece for the repair price, once the dialog's checks pass.
    void clickSmithButton();
    void remapRefs(const bk::RefRemap& remap) override;
};

// The chosen piece's durability or maximum, written when shown.
class SmithProductDurableText : public bk::ComponentT<SmithProductDurableText> {
  public:
    // Which of the two figures the text shows.
    enum class DURABLE_KIND { Durable = 0, MaxDurable = 1 };
    bk::Ref<DurableProductTempData> _tempData;  // the chosen piece
    DURABLE_KIND _durableKind = DURABLE_KIND::Durable;
    bk::Ref<bk::Text> _text;  // where the figure goes

    // Takes the text on its own object when none is set.
    void awake() override;
    // Writes the chosen piece's figure.
    void onEnable() override;
    void remapRefs(const bk::RefRemap& remap) override;
};
