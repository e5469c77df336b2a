#pragma once
// The shops' sprites, drawn procedurally and registered by name (each only once):
//
//   "shop_owner_weapon", "_armor", "_tool", "_composition", "_pawn", "_smith", "_bag", "_free"
//                                 the shopkeepers' portraits (the bag: the hero's satchel)
//   "shop_bubble"                 the speech bubble of the greeting
//   "shop_window", "shop_dialog"  the window and dialog frames
//   "shop_plate"                  the dark plate under totals and digits
//   "shop_row", "shop_row_on"     a product row and its chosen frame
//   "shop_arrow"                  the chosen row's pointer
//   "shop_tab", "shop_tab_on"     a kind tab
//   "shop_digit_up", "shop_digit_down"   the counter's buttons
//   "shop_digit_box"              the counter's digit window
//   "shop_equip_mark"             the equipped piece's mark
//   "shop_icon_<shape>_<tint>"    an item icon (itemIconSprite), drawn on first use
//
// Item icons show what the thing is (a club, an axe, a robe, a bottle, a feather...) in the
// colour of what it is made of. The shop windows ask for one icon per visible row, so an icon
// is drawn only when some row needs it and is shared by every item of the same look.

#include <string>
#include <vector>

namespace art {

// What an item icon shows, grouped by the lists they stand in.
enum class IconShape {
    // Weapons.
    Fist,
    Club,
    Knife,
    Sword,
    Sabre,
    Axe,
    Spear,
    Trident,
    // Armour.
    Tunic,
    Robe,
    Plate,
    ScaleMail,
    ShellPlate,
    BoneMail,
    // Tools.
    Bottle,
    Bomb,
    Vaccine,
    Whetstone,
    Hammer,
    MagicBall,
    // Materials.
    Stone,
    Block,
    Log,
    Plank,
    Ingot,
    Ore,
    Wing,
    Feather,
    Drop,
    Jar,
    Bone,
    Fur,
    Horn,
    Scale,
    Bean,
    Powder,
    Hide,
    Coral,
    SpiralShell,
    Clam,
    Flower,
    Eye,
    Tentacle,
    Book,
    TurtleShell,
    Fang,
    Tail,
    Nut,
    Fossil,
    Gem,
    Diamond,
    Crystal,
    Shard,
    Branch,
    Antenna,
    Circuit,
    Needles,
    Emblem,
    OddStone,
    Count
};

// What the thing is made of, or the element it carries.
enum class IconTint {
    Steel,
    Wood,
    LightWood,
    RichWood,
    Copper,
    Iron,
    Silver,
    Gold,
    Diamond,
    Coral,
    RedCoral,
    Fire,
    Water,
    Leaf,
    Bone,
    Stone,
    White,
    Leather,
    Cloth,
    Rag,
    Black,
    Purple,
    Jewel,
    Beetle,
    Fossil,
    Turtle,
    Yellow,
    Pink,
    Night,
    Amber,
    Rainbow,
    Teal,
    Holy,
    Count
};

// The look of an item's icon: a shape in a tint.
struct ItemIcon {
    IconShape shape = IconShape::Stone;
    IconTint tint = IconTint::Stone;
};

// Paints the shops' frames, plates, keepers and buttons listed above, once each.
void registerShopSprites();
// The same registrations in the parts registerShopSprites makes them in, for making them a
// frame apart (each part paints its sprites once, however often it is called).
const std::vector<void (*)()>& shopSpriteParts();
// The icon's sprite name, drawn and registered on the first call for that look (64 x 64).
std::string itemIconSprite(ItemIcon icon);
// The shape's name as sprite names carry it ("stone" for one out of range).
const char* iconShapeName(IconShape shape);
// The tint's name as sprite names carry it ("stone" for one out of range).
const char* iconTintName(IconTint tint);
// The portrait of a shop: "weapon", "armor", "tool", "composition", "pawn", "smith", "bag",
// "free".
std::string shopOwnerName(const std::string& shop);

}  // namespace art
