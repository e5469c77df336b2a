#pragma once
// The weapon, armour and tool shops: which goods each lists for its level, at their base price.

#include "game/shops/product_window.h"

// The weapon shop's rows: the weapons its level offers.
class WeaponProductWindowCreator
    : public bk::ComponentT<WeaponProductWindowCreator, BaseProductWindowCreator> {
  public:
    // Lists the goods of the shop's level as rows.
    void createProducts() override;
};

// The armour shop's rows: the armour its level offers.
class ArmorProductWindowCreator
    : public bk::ComponentT<ArmorProductWindowCreator, BaseProductWindowCreator> {
  public:
    // Lists the goods of the shop's level as rows.
    void createProducts() override;
};

// The tool shop's rows: the tools its level offers.
class ToolProductWindowCreator
    : public bk::ComponentT<ToolProductWindowCreator, BaseProductWindowCreator> {
  public:
    // Lists the goods of the shop's level as rows.
    void createProducts() override;
};
