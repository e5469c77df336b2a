#pragma once
// The title shown on the first visit, and the top menu shown on every later one.
//
// Paths: TitleCanvas/Title (and its StartButton/StartImage), TopMenuCanvas/TopMenu with its
// children "DonateButton" and "DebugMenuButton".

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

// Shows either the title's objects or the rest of the screen.
class TitleVisibleChanger : public bk::ComponentT<TitleVisibleChanger> {
  public:
    TitleVisibleChanger();
    // Set by the scene builder: what only the title shows, and what only the rest does.
    std::vector<bk::Ref<bk::GameObject>> _titleViewList;
    std::vector<bk::Ref<bk::GameObject>> _nonTitleViewList;

    // The title objects to `visible`, the others to the opposite.
    void changeVisibleInTitle(bool visible);
    void remapRefs(const bk::RefRemap& remap) override;
};

// Decides at the screen's start between the title and the top menu.
class TitleViewer : public bk::ComponentT<TitleViewer> {
  public:
    TitleViewer();
    // Set by the scene builder: the switch and the top menu.
    bk::Ref<TitleVisibleChanger> _titleVisible;
    bk::Ref<bk::GameObject> topMenuObjects;

    // First update: the top menu hidden; the first visit shows the title and remembers at once
    // that it was seen; later visits show the top menu 2 s later.
    void start() override;
    // Leaving the title: the top menu 2 s later.
    void CheckActiveTopMenus();
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    bk::Routine showTopMenu();
};

// The title's start button, with its blinking picture.
class TitleStartButton : public bk::ComponentT<TitleStartButton> {
  public:
    TitleStartButton();
    // Set by the scene builder: the title switch.
    bk::Ref<TitleVisibleChanger> _titleVisible;
    bk::Ref<bk::Graphic> _image;  // the blinking "start"
    // The blink: shown or not, and the time in this half-second.
    bool _viewState = true;
    float _spendTime = 0.0f;

    // Leaves the title for the rest of the screen.
    void clickTitleStartButton();
    // Half a second shown, half a second hidden.
    void update() override;
    void remapRefs(const bk::RefRemap& remap) override;
};

// Each time the top menu shows: the tip button only while the adverts are not removed; the
// debugging menu never.
class TopMenuButtons : public bk::ComponentT<TopMenuButtons> {
  public:
    void onEnable() override;
};
