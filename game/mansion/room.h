#pragma once
// The component on every room and storey of the mansion, and the room kinds.
//
// A room template carries its level, kind and width; the builder wires each instance to its
// floor and slot, to the shared popup and, for shops, to the shop window. A tap on a room calls
// `enterRoom` (bound to the room's touch control as the message "enterRoom"): the popup opens
// over it with its name, level and either an enter button (shops) or a rent countdown (houses).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "game/foundation/const_data.h"
#include "game/mansion/popup.h"
#include "game/shops/product_window.h"

// On shop room templates: hands the room's shop window to the popup's enter button.
class MansionEnterAccessor : public bk::ComponentT<MansionEnterAccessor> {
  public:
    // The popup's enter button, wired by the builder.
    bk::Ref<MansionEnterButton> _enterButton;

    // Wiring access for the builder.
    void EnterButton(MansionEnterButton* b) { _enterButton = b; }
    // The enter button's window := `window` (none for rooms without a shop).
    void enterMansion(bk::GameObject* window);
    void remapRefs(const bk::RefRemap& remap) override;
};

// On every room template: lays the shared popup out for the room's kind.
class MansionEnterWindowChanger : public bk::ComponentT<MansionEnterWindowChanger> {
  public:
    // Wired by the builder: the popup's controls and images this changer lays out.
    bk::Ref<bk::GameObject> _enterButton;
    bk::Ref<bk::GameObject> _moveButton;
    bk::Ref<bk::GameObject> _levelUpButton;
    bk::Ref<bk::GameObject> _timeGauge;
    bk::Ref<bk::Image> _windowImage;
    bk::Ref<bk::Image> _nameWindowImage;  // with a child "NameText"
    // The window's and name plate's pictures for each layout, drawn at its size (optional).
    bk::SpritePtr _houseWindowSprite, _shopWindowSprite, _houseNameSprite, _shopNameSprite;

    // Houses: countdown gauge, move and level-up; shops: enter, move and level-up.
    void changeWindow(ConstData::ROOM_KIND kind);
    // The name plate reads name + ":Lv" + level.
    void changeNameWindow(const std::string& name, int level);
    static bool isHouse(ConstData::ROOM_KIND kind);
    void remapRefs(const bk::RefRemap& remap) override;
};

// What every room and storey shares: its place, its kind, its name and its building-work effects.
class BaseMansionRoom : public bk::Component {
  public:
    int _floor = 0;   // 1-based storey; set by the wiring
    int _number = 0;  // 1-based leftmost slot; set by the wiring
    int _level = 1;   // fixed per template
    // Fixed per template (the shop rooms and the storey set it in their constructors).
    ConstData::ROOM_KIND _kind = ConstData::ROOM_KIND::NORMAL_HOUSE;
    int _width = 1;  // slots covered, 1 to 3
    // Wired by the builder: the shop window and its settings (shops only) and the popup placer.
    bk::Ref<bk::GameObject> _shopWindow;
    bk::Ref<MansionEnterMover> _enterMover;
    bk::Ref<ProductWindowInfo> _shopInfo;
    std::string _houseName;        // the name's fallback text
    std::string _languageNameTag;  // the name's text key
    // On the same template: its enter accessor and popup layout changer.
    bk::Ref<MansionEnterAccessor> _mansionEnter;
    bk::Ref<MansionEnterWindowChanger> _windowChanger;
    // Time into the running building-work effect.
    float _spendEffectTime = 0.0f;

    // Read and wiring access for the builder, the moves and the level-up.
    int Floor() const { return _floor; }
    void Floor(int v) { _floor = v; }
    int Number() const { return _number; }
    void Number(int v) { _number = v; }
    int Level() const { return _level; }
    ConstData::ROOM_KIND Kind() const { return _kind; }
    int Width() const { return _width; }
    const std::string& LanguageNameTag() const { return _languageNameTag; }
    void ShopWindow(bk::GameObject* w) { _shopWindow = w; }
    void EnterMover(MansionEnterMover* m) { _enterMover = m; }
    void ShopInfo(ProductWindowInfo* i) { _shopInfo = i; }
    // The translated name, with the fallback name when the table lacks it.
    std::string HouseName() const;

    // The tap on the room: the popup opens over it, laid out for its kind.
    virtual void enterRoom();

    // Building work on this room or storey (w x h its rectangle), each a routine of its own that
    // calls back once with 1 when it ends, and never if the room goes first:
    // dust for `smokeSec` then sparkle for `shineSec`, one every 0.02 s anywhere over it (`move`:
    // a storey rising by h into place, whose effects stay where it will stand), and
    using EffectDone = std::function<void(int)>;
    void createBuildEffectAnimation(EffectDone callback, float smokeSec, float shineSec, bool move);
    // the old builders at its sides for `sec`, a pair of sides each second (three a side for a
    // rising storey).
    void createBuildOldmanAnimation(EffectDone callback, float sec, bool move);

    void awake() override;
    void remapRefs(const bk::RefRemap& remap) override;

  protected:
    BaseMansionRoom();
    BaseMansionRoom(const BaseMansionRoom&) = default;

  private:
    bk::Routine buildEffectRoutine(EffectDone callback, float smokeSec, float shineSec, bool move);
    bk::Routine buildOldmanRoutine(EffectDone callback, float sec, bool move);
};

// The storey piece: six slots between its walls.
class MansionFloor : public bk::ComponentT<MansionFloor, BaseMansionRoom> {
  public:
    MansionFloor() { _kind = ConstData::ROOM_KIND::FLOOR; }

    // A new storey, moved down by its height h before, rises by h - 3 over `sec` with the
    // rooftop on it, snaps the last 3 into place at the end and calls back once with 1.
    void createBuildAnimation(EffectDone callback, float sec);

  private:
    bk::Routine riseRoutine(EffectDone callback, float sec);
};

// On a storey: shows each vacant flat only while no room stands on its slot, so nothing is
// drawn under a room. Rooms are the storey's children that carry a room component; however
// they came (built, placed, moved), their place on the floor says which slots they take.
class FloorVacancy : public bk::ComponentT<FloorVacancy> {
  public:
    std::vector<bk::Ref<bk::GameObject>> _vacancyList;  // slot 1 to 6

    void lateUpdate() override { updateVacancy(); }
    // Each vacant flat shown exactly when no room covers its slot.
    void updateVacancy();
    void remapRefs(const bk::RefRemap& remap) override { remap(_vacancyList); }
};

// The shop rooms add nothing but their kind.
class MansionWeaponRoom : public bk::ComponentT<MansionWeaponRoom, BaseMansionRoom> {};
class MansionArmorRoom : public bk::ComponentT<MansionArmorRoom, BaseMansionRoom> {};
class MansionToolRoom : public bk::ComponentT<MansionToolRoom, BaseMansionRoom> {};
class MansionCompositionRoom : public bk::ComponentT<MansionCompositionRoom, BaseMansionRoom> {};
class MansionPawnshopRoom : public bk::ComponentT<MansionPawnshopRoom, BaseMansionRoom> {};
class MansionSmithRoom : public bk::ComponentT<MansionSmithRoom, BaseMansionRoom> {};
