#pragma once
// The pawnshop, which buys the hero's items at half their base price, and the smith, who
// restores worn weapons and armour for a price that grows with the wear. Both list the bags.

#include <vector>

#include "game/shops/product_window.h"
#include "game/shops/shop_confirm.h"

class PawnProductWindowCreator
    : public bk::ComponentT<PawnProductWindowCreator, BaseProductWindowCreator> {
  public:
    void createProducts() override;
};

class SmithProductWindowCreator
    : public bk::ComponentT<SmithProductWindowCreator, BaseProductWindowCreator> {
  public:
    void createProducts() override;
};

// The pawnshop's OK button: the single-sale dialog for pieces, the counter dialog for stacks.
class PawnSellButton : public bk::ComponentT<PawnSellButton> {
  public:
    PawnSellButton();
    bk::Ref<ProductTempData> _tempData;
    std::vector<bk::Ref<bk::GameObject>> _visibleList;

    void clickPawnSellButton();
    void remapRefs(const bk::RefRemap& remap) override;
};

// Sells one weapon or armour piece, keeping the equipped positions on the same pieces.
class ShopConfirmSingleSellButton
    : public bk::ComponentT<ShopConfirmSingleSellButton, BaseShopConfirmOKButton> {
  public:
    ShopConfirmSingleSellButton();
    std::vector<bk::Ref<ShopProductKindTabButton>> _tabList;
    bk::Ref<DurableProductTempData> _pawnTemp;
    bk::Ref<ProductWindowInfo> _windowInfo;

    void clickSellButton();
    void changeEquipInventory();
    void remapRefs(const bk::RefRemap& remap) override;
};

// Restores the chosen piece to full durability.
class ShopConfirmSmithButton
    : public bk::ComponentT<ShopConfirmSmithButton, BaseShopConfirmOKButton> {
  public:
    ShopConfirmSmithButton();
    std::vector<bk::Ref<ShopProductKindTabButton>> _tabList;
    bk::Ref<DurableProductTempData> _durableTemp;

    void clickSmithButton();
    void remapRefs(const bk::RefRemap& remap) override;
};

// The chosen piece's durability or maximum, written when shown.
class SmithProductDurableText : public bk::ComponentT<SmithProductDurableText> {
  public:
    enum class DURABLE_KIND { Durable = 0, MaxDurable = 1 };
    bk::Ref<DurableProductTempData> _tempData;
    DURABLE_KIND _durableKind = DURABLE_KIND::Durable;
    bk::Ref<bk::Text> _text;

    void awake() override;
    void onEnable() override;
    void remapRefs(const bk::RefRemap& remap) override;
};
