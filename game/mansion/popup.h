#pragma once
// The room popup shared by every room (placed over the tapped room and kept on screen), its
// enter button that opens a shop at the room's level, and the mansion's music switch between
// the hub and the shops.
//
// Paths (under the popup canvas "EnterCanvas"):
//   EnterManager                          the popup layer (shown while the popup is open)
//   EnterManager/CloseArea                a tap outside the window closes the popup
//   EnterManager/EnterWindow              the window; its children:
//     WindowImage, NamePlate/NameText, EnterButton, MoveButton, LevelUpButton,
//     LevelUpButton/MaxLevel, TimeGauge/TimeText, Arrow

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "game/foundation/ui_components.h"

// On the popup root: puts the window over a room and keeps it on screen.
class MansionEnterMover : public bk::ComponentT<MansionEnterMover> {
  public:
    bk::Ref<bk::GameObject> _enterManager;  // the popup layer
    // The window that moves; its arrow and image follow.
    bk::Ref<bk::GameObject> _enterWindow;
    bk::Ref<bk::GameObject> _enterArrow;  // a child of the window
    bk::Ref<bk::Image> _windowImage;      // its width decides how far the window may go

    // Shows the layer and places the window 100 units above the room's centre, pushed back
    // within d + 140 of the layer's centre (d = (336 - window width) / 2) with the arrow
    // sliding the other way, so it still points at the room.
    // A window that would reach under the status display opens below the room instead.
    void moveEnterWindow(bk::GameObject& room);
    void remapRefs(const bk::RefRemap& remap) override;

    // In the layer's units, from its centre: the lowest reach of the status display and of the
    // video-heal and tip buttons under it, half a room's height, and the room the arrow keeps
    // between the window and the room.
    static constexpr float kStatusFootY = 568.0f - 320.0f;
    static constexpr float kRoomHalfHeight = 48.0f;
    static constexpr float kArrowGap = 28.0f;

  private:
    float _arrowY = 0.0f;  // the arrow's place under the window, as built
    bool _arrowPlaced = false;
};

// On the popup's enter button: opens the tapped shop room's window.
class MansionEnterButton : public bk::ComponentT<MansionEnterButton> {
  public:
    MansionEnterButton();
    // The window of the room tapped last (none for houses), given by the room, and the button's
    // shown-or-hidden switch.
    bk::Ref<bk::GameObject> _shopWindow;
    bk::Ref<VisibleGameObject> _visibleButton;

    // Given by the room's accessor when the room is tapped.
    void ShopWindow(bk::GameObject* w) { _shopWindow = w; }
    // Opens the window at the level the room set, closes the popup and plays the shop music;
    // with no window it does nothing.
    void clickEnterButton();
    void awake() override;
    void remapRefs(const bk::RefRemap& remap) override;
};

// The mansion's music: the hub theme, or the shop theme while a shop is open.
class MansionBGMFader : public bk::ComponentT<MansionBGMFader> {
  public:
    // Set by the scene builder: the two themes.
    bk::AudioClipPtr _mansionBGM;
    bk::AudioClipPtr _shopBGM;

    // The one in the scene ("MansionBGMFaderis nothing" when there is none).
    static MansionBGMFader* Instance();

    // With sound off only the master volume goes to -80 dB; otherwise 0 dB and "mansion" or
    // "shop" plays its theme from the start.
    void changeBGM(const std::string& place);
    void start() override;

  private:
    static inline bk::Ref<MansionBGMFader> _instance;
    friend struct MansionBGMFaderReset;
};

// On the close controls of the shop windows: back to the hub's music.
class MansionShopBGMCancel : public bk::ComponentT<MansionShopBGMCancel> {
  public:
    MansionShopBGMCancel();
    // Bound to the message "cancelShopBGM": the hub's theme plays again.
    void cancelShopBGM();
};
