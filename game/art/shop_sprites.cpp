/*
 * Turns shop item icons and shop furniture into registered sprites. Icons are painted on demand:
 * itemIconSprite picks a shape row and a tint row, builds a name from both and paints that pair
 * the first time it is asked for. The fixed pictures (keepers, window, dialog, rows and buttons)
 * are split into parts that shopSpriteParts lists and registerShopSprites runs. Both ways go
 * through once, so a name already registered is never painted again.
 */
#include "game/art/shop_sprites.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "game/art/paint.h"
#include "game/art/shop_sprites.icons.h"

namespace art {

namespace {

namespace pal = palette;
using bk::Color;

// A shopkeeper: a round face with the shop's hat colour and an apron, on a warm backdrop.
void keeper(Painter& p, Color hat, Color apron, bool beard, bool glasses) {
    // Everything is sized from the width, so the sprite must be square.
    const float w = static_cast<float>(p.width());
    p.panel(0, 0, w, w, 26, 6, pal::woodDark, Color::rgb8(255, 236, 200));
    // At w = 180 the glow's radius is 100.8, wider than the picture; what falls outside is dropped
    // by blend.
    p.circle(w / 2, w * 0.42f, w * 0.56f, withAlpha(Color::rgb8(255, 214, 150), 0.6f));
    // Body and apron.
    p.ellipse(w / 2, w + 10, w * 0.42f, w * 0.36f, apron);
    // Body and apron are centred below the bottom edge, so only their tops show. At w = 180 the
    // body starts at y = 125.2, and the face, painted next, overlaps it down to about 136.
    p.ellipse(w / 2, w + 14, w * 0.2f, w * 0.3f, withAlpha(Color::white(), 0.55f));
    // Face.
    const float fx = w / 2;
    const float fy = w * 0.5f;
    // The features and hat below are multiples of fr, so changing it resizes the whole head; at w
    // = 180 it is 43.2.
    const float fr = w * 0.24f;
    p.circle(fx, fy, fr + 3, pal::ink);
    p.circle(fx, fy, fr, Color::rgb8(255, 214, 176));
    p.circle(fx - fr * 0.4f, fy, fr * 0.11f, pal::ink);
    p.circle(fx + fr * 0.4f, fy, fr * 0.11f, pal::ink);
    p.circle(fx - fr * 0.62f, fy + fr * 0.3f, fr * 0.14f, withAlpha(pal::red, 0.35f));
    p.circle(fx + fr * 0.62f, fy + fr * 0.3f, fr * 0.14f, withAlpha(pal::red, 0.35f));
    if (glasses) {
        // Each glass is a dark disc with a smaller pale one on it, leaving a rim of 0.07 fr, about
        // 3 pixels at w = 180.
        p.circle(fx - fr * 0.4f, fy, fr * 0.26f, withAlpha(pal::ink, 0.8f));
        p.circle(fx + fr * 0.4f, fy, fr * 0.26f, withAlpha(pal::ink, 0.8f));
        p.circle(fx - fr * 0.4f, fy, fr * 0.19f, withAlpha(Color::rgb8(200, 230, 255), 0.9f));
        p.circle(fx + fr * 0.4f, fy, fr * 0.19f, withAlpha(Color::rgb8(200, 230, 255), 0.9f));
    }
    if (beard) {
        // The beard covers the lower face, so the mouth has to be painted after it.
        p.ellipse(fx, fy + fr * 0.7f, fr * 0.8f, fr * 0.5f, Color::rgb8(150, 96, 60));
        p.ellipse(fx, fy + fr * 0.45f, fr * 0.3f, fr * 0.12f, pal::ink);
    } else {
        p.ellipse(fx, fy + fr * 0.5f, fr * 0.28f, fr * 0.1f, pal::ink);
    }
    // Hat.
    p.ellipse(fx, fy - fr * 0.78f, fr * 1.2f, fr * 0.3f, pal::ink);
    // The crown stands on the dark brim, the coloured brim then covers the crown's foot, and the
    // gold band goes last to lie over both.
    p.roundRect(fx - fr * 0.8f, fy - fr * 1.6f, fr * 1.6f, fr * 0.9f, fr * 0.3f, hat);
    p.ellipse(fx, fy - fr * 0.8f, fr * 1.14f, fr * 0.24f, hat);
    p.rect(fx - fr * 0.8f, fy - fr * 1.0f, fr * 1.6f, fr * 0.16f, withAlpha(pal::gold, 0.9f));
}

void satchel(Painter& p) {
    const float w = static_cast<float>(p.width());
    p.panel(0, 0, w, w, 26, 6, pal::woodDark, Color::rgb8(255, 236, 200));
    p.roundRect(w * 0.2f, w * 0.36f, w * 0.6f, w * 0.46f, 18, pal::ink);
    p.roundRect(w * 0.22f, w * 0.38f, w * 0.56f, w * 0.42f, 16, Color::rgb8(176, 112, 60));
    p.roundRect(w * 0.22f, w * 0.38f, w * 0.56f, w * 0.18f, 16, Color::rgb8(140, 84, 44));
    p.roundRect(w * 0.45f, w * 0.48f, w * 0.1f, w * 0.12f, 4, pal::gold);
    p.roundRect(w * 0.34f, w * 0.2f, w * 0.32f, w * 0.2f, 12, pal::ink);
    // The hole in the handle is not transparent: it is filled with the backdrop's colour. If the
    // panel's face colour above changes, this one must change with it.
    p.roundRect(w * 0.37f, w * 0.23f, w * 0.26f, w * 0.16f, 10, Color::rgb8(255, 236, 200));
}

using namespace icons;

using IconDraw = void (*)(Painter&, Color);

// Ties an icon shape to the word used in sprite names and to the function that paints it.
struct ShapeEntry {
    IconShape shape;
    // Part of the registered sprite name. Two shapes with the same word would share one picture
    // per tint, as once keeps whichever is painted first.
    const char* name;
    IconDraw draw;
};

// The rows must stand in the order of the IconShape values, because they are looked up by
// position; the shape field is not consulted in the lookup.
constexpr ShapeEntry kShapes[] = {
    {IconShape::Fist, "fist", drawFist},
    {IconShape::Club, "club", drawClub},
    {IconShape::Knife, "knife", drawKnife},
    {IconShape::Sword, "sword", drawSword},
    {IconShape::Sabre, "sabre", drawSabre},
    {IconShape::Axe, "axe", drawAxe},
    {IconShape::Spear, "spear", drawSpear},
    {IconShape::Trident, "trident", drawTrident},
    {IconShape::Tunic, "tunic", drawTunic},
    {IconShape::Robe, "robe", drawRobe},
    {IconShape::Plate, "plate", drawPlate},
    {IconShape::ScaleMail, "scalemail", drawScaleMail},
    {IconShape::ShellPlate, "shellplate", drawShellPlate},
    {IconShape::BoneMail, "bonemail", drawBoneMail},
    {IconShape::Bottle, "bottle", drawBottle},
    {IconShape::Bomb, "bomb", drawBomb},
    {IconShape::Vaccine, "vaccine", drawVaccine},
    {IconShape::Whetstone, "whetstone", drawWhetstone},
    {IconShape::Hammer, "hammer", drawHammer},
    {IconShape::MagicBall, "magicball", drawMagicBall},
    {IconShape::Stone, "stone", drawStone},
    {IconShape::Block, "block", drawBlock},
    {IconShape::Log, "log", drawLog},
    {IconShape::Plank, "plank", drawPlank},
    {IconShape::Ingot, "ingot", drawIngot},
    {IconShape::Ore, "ore", drawOre},
    {IconShape::Wing, "wing", drawWing},
    {IconShape::Feather, "feather", drawFeather},
    {IconShape::Drop, "drop", drawDrop},
    {IconShape::Jar, "jar", drawJar},
    {IconShape::Bone, "bone", drawBone},
    {IconShape::Fur, "fur", drawFur},
    {IconShape::Horn, "horn", drawHorn},
    {IconShape::Scale, "scale", drawScale},
    {IconShape::Bean, "bean", drawBean},
    {IconShape::Powder, "powder", drawPowder},
    {IconShape::Hide, "hide", drawHide},
    {IconShape::Coral, "coral", drawCoral},
    {IconShape::SpiralShell, "spiralshell", drawSpiralShell},
    {IconShape::Clam, "clam", drawClam},
    {IconShape::Flower, "flower", drawFlower},
    {IconShape::Eye, "eye", drawEye},
    {IconShape::Tentacle, "tentacle", drawTentacle},
    {IconShape::Book, "book", drawBook},
    {IconShape::TurtleShell, "turtleshell", drawTurtleShell},
    {IconShape::Fang, "fang", drawFang},
    {IconShape::Tail, "tail", drawTail},
    {IconShape::Nut, "nut", drawNut},
    {IconShape::Fossil, "fossil", drawFossil},
    {IconShape::Gem, "gem", drawGem},
    {IconShape::Diamond, "diamond", drawDiamond},
    {IconShape::Crystal, "crystal", drawCrystal},
    {IconShape::Shard, "shard", drawShard},
    {IconShape::Branch, "branch", drawBranch},
    {IconShape::Antenna, "antenna", drawAntenna},
    {IconShape::Circuit, "circuit", drawCircuit},
    {IconShape::Needles, "needles", drawNeedles},
    {IconShape::Emblem, "emblem", drawEmblem},
    {IconShape::OddStone, "oddstone", drawOddStone},
};
// Catches a shape added to the enum without a row here, or the reverse. It compares only the
// counts, so two swapped rows would still compile and show the wrong pictures.
static_assert(std::size(kShapes) == static_cast<size_t>(IconShape::Count));

// Ties a tint to its word in sprite names and to the base colour handed to the draw function.
struct TintEntry {
    IconTint tint;
    const char* name;
    Color colour;
};

// Looked up by position as well, so the order must follow IconTint. The rag and jewel rows use the
// shared constants because drawTunic and drawPlate compare against them to add patches or jewels.
constexpr TintEntry kTints[] = {
    {IconTint::Steel, "steel", Color::rgb8(196, 206, 218)},
    {IconTint::Wood, "wood", Color::rgb8(156, 100, 56)},
    {IconTint::LightWood, "lightwood", Color::rgb8(222, 176, 110)},
    {IconTint::RichWood, "richwood", Color::rgb8(170, 70, 50)},
    {IconTint::Copper, "copper", Color::rgb8(214, 124, 72)},
    {IconTint::Iron, "iron", Color::rgb8(150, 156, 168)},
    {IconTint::Silver, "silver", Color::rgb8(226, 232, 242)},
    {IconTint::Gold, "gold", Color::rgb8(252, 202, 60)},
    {IconTint::Diamond, "diamond", Color::rgb8(196, 242, 255)},
    {IconTint::Coral, "coral", Color::rgb8(250, 134, 150)},
    {IconTint::RedCoral, "redcoral", Color::rgb8(226, 70, 80)},
    {IconTint::Fire, "fire", Color::rgb8(242, 96, 44)},
    {IconTint::Water, "water", Color::rgb8(64, 152, 236)},
    {IconTint::Leaf, "leaf", Color::rgb8(96, 186, 72)},
    {IconTint::Bone, "bone", Color::rgb8(238, 228, 200)},
    {IconTint::Stone, "stone", Color::rgb8(164, 156, 146)},
    {IconTint::White, "white", Color::rgb8(240, 240, 232)},
    {IconTint::Leather, "leather", Color::rgb8(178, 118, 66)},
    {IconTint::Cloth, "cloth", Color::rgb8(214, 192, 150)},
    {IconTint::Rag, "rag", kRag},
    {IconTint::Black, "black", Color::rgb8(72, 64, 84)},
    {IconTint::Purple, "purple", Color::rgb8(142, 84, 196)},
    {IconTint::Jewel, "jewel", kJewel},
    {IconTint::Beetle, "beetle", Color::rgb8(116, 72, 48)},
    {IconTint::Fossil, "fossil", Color::rgb8(200, 170, 124)},
    {IconTint::Turtle, "turtle", Color::rgb8(120, 160, 84)},
    {IconTint::Yellow, "yellow", Color::rgb8(246, 222, 80)},
    {IconTint::Pink, "pink", Color::rgb8(244, 120, 156)},
    {IconTint::Night, "night", Color::rgb8(58, 66, 140)},
    {IconTint::Amber, "amber", Color::rgb8(226, 152, 50)},
    {IconTint::Rainbow, "rainbow", Color::rgb8(206, 190, 246)},
    {IconTint::Teal, "teal", Color::rgb8(40, 162, 160)},
    {IconTint::Holy, "holy", Color::rgb8(255, 232, 140)},
};
// The same check of counts, not order, as for the shapes.
static_assert(std::size(kTints) == static_cast<size_t>(IconTint::Count));

}  // namespace

// A value outside the table, Count included, gives "stone", the same fallback that itemIconSprite
// uses. A negative value becomes a huge index and is caught by the same test.
const char* iconShapeName(IconShape shape) {
    const auto i = static_cast<size_t>(shape);
    return i < std::size(kShapes) ? kShapes[i].name : "stone";
}

const char* iconTintName(IconTint tint) {
    const auto i = static_cast<size_t>(tint);
    return i < std::size(kTints) ? kTints[i].name : "stone";
}

// Unknown shapes and tints are replaced before the name is built, so they share the stone icon's
// sprite and do not register names of their own. A sword in iron becomes "shop_icon_sword_iron",
// painted by drawSword with the iron colour.
std::string itemIconSprite(ItemIcon icon) {
    auto s = static_cast<size_t>(icon.shape);
    auto t = static_cast<size_t>(icon.tint);
    if (s >= std::size(kShapes)) {
        s = static_cast<size_t>(IconShape::Stone);
    }
    if (t >= std::size(kTints)) {
        t = static_cast<size_t>(IconTint::Stone);
    }
    std::string name = std::string("shop_icon_") + kShapes[s].name + "_" + kTints[t].name;
    // The lambda holds table positions already checked above. It runs within this call if the
    // sprite is missing, and not at all otherwise.
    once(name, 64, 64, [s, t](Painter& p) { kShapes[s].draw(p, kTints[t].colour); });
    return name;
}

// Only builds the name: it neither paints nor checks. The shop's word must match one used in the
// registrations below, such as "weapon" or "bag", for the picture to exist.
std::string shopOwnerName(const std::string& shop) {
    return "shop_owner_" + shop;
}

namespace {

// The shopkeepers' portraits and the bag's satchel, two a part.
void registerWeaponAndArmorKeepers() {
    // The last two arguments of keeper are beard and glasses, in that order, here and in the parts
    // that follow.
    once("shop_owner_weapon", 180, 180,
         [](Painter& p) { keeper(p, pal::roof, Color::rgb8(120, 120, 140), true, false); });
    once("shop_owner_armor", 180, 180,
         [](Painter& p) { keeper(p, Color::rgb8(64, 110, 190), pal::wood, false, false); });
}

void registerToolAndCompositionKeepers() {
    once("shop_owner_tool", 180, 180,
         [](Painter& p) { keeper(p, pal::green, Color::rgb8(236, 150, 170), false, true); });
    once("shop_owner_composition", 180, 180,
         [](Painter& p) { keeper(p, Color::rgb8(130, 80, 170), pal::night, true, true); });
}

void registerPawnAndSmithKeepers() {
    once("shop_owner_pawn", 180, 180,
         [](Painter& p) { keeper(p, pal::goldDark, Color::rgb8(90, 70, 60), false, true); });
    once("shop_owner_smith", 180, 180,
         [](Painter& p) { keeper(p, Color::rgb8(70, 70, 70), pal::orangeDark, true, false); });
}

void registerFreeKeeperAndSatchel() {
    once("shop_owner_free", 180, 180,
         [](Painter& p) { keeper(p, pal::grey, pal::grey, false, false); });
    once("shop_owner_bag", 180, 180, [](Painter& p) { satchel(p); });
}

// The shop's window.
void registerWindow() {
    // The shadow starts at (6, 12) and ends exactly at 600 x 1000; the panel stops 6 and 12 pixels
    // short so that it shows on the right and below.
    once("shop_window", 600, 1000, [](Painter& p) {
        p.roundRect(6, 12, 594, 988, 40, withAlpha(Color::black(), 0.3f));
        p.panel(0, 0, 594, 988, 40, 10, pal::woodDark, Color::rgb8(122, 80, 50));
        p.roundRect(22, 22, 550, 944, 28, Color::rgb8(246, 226, 186));
        // Twenty faint rules 46 apart, from y = 60 to 934, all within the inner sheet, which ends
        // at 966.
        for (float y = 60; y < 960; y += 46) {
            p.rect(30, y, 534, 2, withAlpha(pal::wood, 0.12f));
        }
    });
}

// The keeper's speech bubble and the dialog frame.
void registerBubbleAndDialog() {
    // The order matters: dark tail and body first, then the cream ones. The cream tail runs on to
    // x = 36, across the dark rim at 24 to 29, which opens the tail into the bubble with no line
    // between them.
    once("shop_bubble", 360, 180, [](Painter& p) {
        p.polygon({{0, 90}, {34, 70}, {34, 110}}, pal::woodDark);
        p.roundRect(24, 0, 336, 180, 34, pal::woodDark);
        p.polygon({{6, 90}, {36, 75}, {36, 105}}, pal::cream);
        p.roundRect(29, 5, 326, 170, 30, pal::cream);
    });
    once("shop_dialog", 540, 660, [](Painter& p) {
        // As with the window, the panel is smaller than the sprite by the shadow's offset, here 6
        // and 10 pixels.
        p.roundRect(6, 10, 534, 650, 36, withAlpha(Color::black(), 0.35f));
        p.panel(0, 0, 534, 650, 36, 9, pal::woodDark, pal::parchment);
        p.roundRect(18, 16, 498, 30, 15, withAlpha(Color::white(), 0.4f));
    });
}

// The plates, rows, tabs, the counter and the equipped mark.
void registerRowsAndTabs() {
    once("shop_plate", 300, 72, [](Painter& p) {
        p.roundRect(0, 0, 300, 72, 20, pal::woodDark);
        p.roundRect(4, 4, 292, 64, 17, Color::rgb8(62, 44, 36));
    });
    once("shop_row", 520, 92, [](Painter& p) {
        // The shadow reaches the bottom edge at 92, while the cream row ends at 86, leaving 6
        // pixels of it in view.
        p.roundRect(0, 4, 520, 88, 18, withAlpha(pal::woodDark, 0.5f));
        p.roundRect(0, 0, 520, 86, 18, pal::cream);
        p.roundRect(10, 10, 72, 66, 12, Color::rgb8(232, 214, 176));
    });
    // 12 wider and 10 taller than shop_row, so an orange rim shows all round when a row is centred
    // on it.
    once("shop_row_on", 532, 102, [](Painter& p) {
        p.roundRect(0, 0, 532, 102, 24, pal::orange);
        p.roundRect(3, 3, 526, 30, 14, withAlpha(pal::gold, 0.6f));
    });
    once("shop_arrow", 40, 48, [](Painter& p) {
        p.polygon({{0, 0}, {40, 24}, {0, 48}}, pal::woodDark);
        p.polygon({{4, 7}, {32, 24}, {4, 41}}, pal::gold);
    });
    // Drawn 70 high in a sprite of 64. The rows below are dropped, so the tab has no rim along its
    // foot and most of its lower curve is cut away. shop_tab_on does the same and must keep the
    // same size to replace it.
    once("shop_tab", 130, 64, [](Painter& p) {
        p.roundRect(0, 0, 130, 70, 18, pal::woodDark);
        p.roundRect(4, 4, 122, 66, 15, Color::rgb8(180, 140, 100));
    });
    once("shop_tab_on", 130, 64, [](Painter& p) {
        p.roundRect(0, 0, 130, 70, 18, pal::woodDark);
        p.roundRect(4, 4, 122, 66, 15, pal::orange);
        p.roundRect(12, 8, 106, 16, 8, withAlpha(Color::white(), 0.35f));
    });
    // The face leaves 3 pixels of rim at the top and sides but 5 at the bottom, which gives the
    // button some thickness. shop_digit_down uses the same measures.
    once("shop_digit_up", 72, 52, [](Painter& p) {
        p.roundRect(0, 0, 72, 52, 14, pal::woodDark);
        p.roundRect(3, 3, 66, 44, 12, pal::green);
        p.polygon({{36, 10}, {56, 38}, {16, 38}}, Color::white());
    });
    once("shop_digit_down", 72, 52, [](Painter& p) {
        p.roundRect(0, 0, 72, 52, 14, pal::woodDark);
        p.roundRect(3, 3, 66, 44, 12, pal::red);
        p.polygon({{16, 14}, {56, 14}, {36, 42}}, Color::white());
    });
    once("shop_digit_box", 72, 88, [](Painter& p) {
        p.roundRect(0, 0, 72, 88, 12, pal::woodDark);
        p.roundRect(5, 5, 62, 78, 9, Color::rgb8(52, 40, 36));
    });
    once("shop_equip_mark", 56, 56, [](Painter& p) {
        p.circle(28, 28, 27, pal::woodDark);
        p.circle(28, 28, 23, pal::red);
        // At scale 4 the letter is 20 wide and 28 high, so a top of 14 centres it in the 56 pixel
        // height.
        p.text("E", 17, 14, 4.0f, Color::white());
    });
}

}  // namespace

// The parts register separate names and do not depend on each other, so a caller may run them in
// any order or spread them out over time. The list is built once, and the returned reference stays
// valid for the rest of the run.
const std::vector<void (*)()>& shopSpriteParts() {
    static const std::vector<void (*)()> parts = {registerWeaponAndArmorKeepers,
                                                  registerToolAndCompositionKeepers,
                                                  registerPawnAndSmithKeepers,
                                                  registerFreeKeeperAndSatchel,
                                                  registerWindow,
                                                  registerBubbleAndDialog,
                                                  registerRowsAndTabs};
    return parts;
}

// Runs all the parts in one go. Calling it again, or after some parts have run, paints only what
// is still missing.
void registerShopSprites() {
    for (void (*part)() : shopSpriteParts()) {
        part();
    }
}

}  // namespace art
