/*
 * Maps each window kind to its root name and its builder, and opens or closes a finished window.
 * Building happens once per call and leaves the result to the caller; opening only updates the
 * level and the stored choice before it shows the same object again.
 */
#include "game/shops/shop_windows.h"

#include "game/art/shop_sprites.h"
#include "game/art/sprites.h"
#include "game/shops/product_window.h"
#include "game/shops/shop_windows.parts.h"

namespace shop_windows {

using bk::GameObject;
using namespace parts;

std::string windowName(Kind kind) {
    switch (kind) {
        case Kind::Weapon:
            return "WeaponShopWindow";
        case Kind::Armor:
            return "ArmorShopWindow";
        case Kind::Tool:
            return "ToolShopWindow";
        case Kind::Composition:
            return "CompositionShopWindow";
        case Kind::Pawn:
            return "PawnShopWindow";
        case Kind::Smith:
            return "SmithShopWindow";
        case Kind::Bag:
            return "BagWindow";
        case Kind::Free:
            // Free leaves the switch and takes the return below, which also gives every path a
            // value.
            break;
    }
    return "FreeShopWindow";
}

GameObject* build(Kind kind, GameObject& canvas, const Sources& sources) {
    // Registered before any builder runs, because the builders refer to sprites by name, such as
    // "shop_plate".
    art::registerUiSprites();
    art::registerShopSprites();
    switch (kind) {
        case Kind::Weapon:
        case Kind::Armor:
        case Kind::Tool:
            return itemShop(kind, canvas, sources);
        case Kind::Composition:
            return compositionShop(canvas, sources);
        case Kind::Pawn:
            return pawnShop(canvas, sources);
        case Kind::Smith:
            return smithShop(canvas, sources);
        case Kind::Bag:
            return bagWindow(canvas, sources);
        case Kind::Free:
            break;
    }
    return freeShop(canvas, sources);
}

void open(GameObject& window, int level) {
    if (auto* info = window.getComponent<ProductWindowInfo>()) {
        info->setLevel(level);
        // Clearing comes before the kind is set, so it cannot wipe the new kind, and both come
        // before the window is shown because the rows are built at that point.
        if (auto* record = dynamic_cast<ProductTempData*>(info->TempData())) {
            record->removeTempData();
            record->setProductKind(info->ItemKind());
        }
    }
    window.setActive(true);
}

void close(GameObject& window) {
    window.setActive(false);
}

}  // namespace shop_windows
