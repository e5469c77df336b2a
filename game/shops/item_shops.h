#pragma once
// The weapon, armour and tool shops: which goods each lists for its level, at their base price.

#include "game/shops/product_window.h"

class WeaponProductWindowCreator
    : public bk::ComponentT<WeaponProductWindowCreator, BaseProductWindowCreator> {
  public:
    void createProducts() override;
};

class ArmorProductWindowCreator
    : public bk::ComponentT<ArmorProductWindowCreator, BaseProductWindowCreator> {
  public:
    void createProducts() override;
};

class ToolProductWindowCreator
    : public bk::ComponentT<ToolProductWindowCreator, BaseProductWindowCreator> {
  public:
    void createProducts() override;
};
