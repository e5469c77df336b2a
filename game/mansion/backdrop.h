#pragma once
// The sky the building stands in: a column of sky pieces that grows with the building inside a
// vertical scroll view, the clamp that stops the scroll at the rooftop, the clouds that drift
// across it every 15 s, and the decorative cloud sets.
//
// The column stacks its pieces from its top down in child order: the repeated pieces first, the
// first piece (the one the building stands in) last, at the bottom. The column is anchored at
// the top of the view; its anchored y is the scroll: refH x repeats at the bottom of the sky, and
// smaller as the player scrolls up the building.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"

// The screen scale against the reference resolution, for the touch code.
class GameDisplayScale : public bk::ComponentT<GameDisplayScale> {
  public:
    // The reference resolution the screens are laid out for.
    bk::Vec2 _referenceSize = {640.0f, 1136.0f};

    // (s, s), s = min(screen width / W, screen height / H).
    bk::Vec2 getDisplayScale() const;
    bk::Vec2 getDisplayBaseSize() const { return _referenceSize; }
};

// Builds the sky column for the saved storey count when the screen starts, adds a repeated piece
// when a storey is built, and opens the view at the building's foot.
class BackgroundCreator : public bk::ComponentT<BackgroundCreator> {
  public:
    BackgroundCreator();
    // Set by the scene builder: the pieces, the column, the building's builder (handed the first
    // piece as its container), the scroll view and its image (switched off and on again for a frame
    // so the view takes the new content size), and the scale the pieces are measured with.
    std::vector<bk::Ref<bk::GameObject>> _backgroundList;  // [0] the first piece, [1] a repeat
    bk::Ref<bk::GameObject> _parent;                       // the column
    bk::Ref<bk::Component> _floorCreator;  // the storeys' builder: told "Parent" with the top
    bk::Ref<bk::ScrollRect> _scrollRect;
    bk::Ref<GameDisplayScale> _displayScale;
    bk::Ref<bk::Graphic> _scrollImage;
    // The debug rank panel's confirm, which rebuilds the building inside the piece: told
    // "TopImage" with it once the piece is made (the panel is built before the piece exists).
    bk::Ref<bk::GameObject> _rankChange;
    // The repeated pieces in the column, and the piece the building stands in.
    int _backNum = 0;
    bk::Ref<bk::GameObject> _topPiece;

    // Repeated pieces the saved floor count needs.
    int calcBackgroundNum() const;
    // After a new floor: one more repeated piece when the count went up. The view keeps its
    // place on the building.
    void addBackground();
    // The piece the building stands in (the rank change rebuilds the building inside it).
    bk::GameObject* TopImage() const { return _topPiece.get(); }

    void start() override;
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    void layoutPieces();
    bk::Routine repaireScrollBag();
};

// The scroll view's value-changed handler: the building never scrolls past its rooftop.
class BackgroundScroll : public bk::ComponentT<BackgroundScroll> {
  public:
    BackgroundScroll();
    // Set by the scene builder: the scrolled column and the scale it is measured with.
    bk::Ref<bk::GameObject> _content;
    bk::Ref<GameDisplayScale> _displayScale;

    // Puts the column back at the rooftop when the scroll went past it.
    void changeScrollPosition();
    // Also after every frame's scrolling: a drag that ends where the last change left the
    // content reports no change, and must not stay past the rooftop.
    void lateUpdate() override { changeScrollPosition(); }
    void remapRefs(const bk::RefRemap& remap) override;
};

class GameCloud;

// Makes a cloud every 15 s into the building's cloud container, for the life of the screen.
class GameCloudCreator : public bk::ComponentT<GameCloudCreator> {
  public:
    // Set by the scene builder: the three cloud templates, the container they go into and the
    // scale.
    bk::Ref<bk::GameObject> _cloudBigObject, _cloudSmallObject, _cloudNormalObject;
    bk::Ref<bk::GameObject> _parent;
    bk::Ref<GameDisplayScale> _scaler;

    // The builder hands over each new cloud container.
    void Parent(bk::GameObject* p) { _parent = p; }
    // One cloud of the kind the draw r gives, behind the others, at a random height.
    bk::GameObject* createCloud(float r);
    // The highest a new cloud may start, for the building as it stands now.
    float calcMaxHeight() const;

    void update() override;
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    bool _waiting = false;
    float _waitTime = 0.0f;
};

// One drifting cloud: it picks a side and a speed (3 to 10 units a second) when it starts, crosses
// the screen and removes itself once it has left on the far side.
class GameCloud : public bk::ComponentT<GameCloud> {
  public:
    // Drawn when the cloud starts; the values here are only until then.
    bool _rightMove = true;
    float _cloudSpeed = 30.0f;  // units per second
    bk::Ref<GameDisplayScale> _displayScale;

    // Given by the cloud creator; the reference width says where the screen's edges are.
    void DisplayScale(GameDisplayScale* s) { _displayScale = s; }
    void start() override;
    void update() override;
    void remapRefs(const bk::RefRemap& remap) override { remap(_displayScale); }
};

// Shows one of its decorative cloud sets, chosen at random (never the last of several).
class CloudRandom : public bk::ComponentT<CloudRandom> {
  public:
    // Set by the scene builder: the sets to choose from, all hidden but the chosen one.
    std::vector<bk::Ref<bk::GameObject>> CloudSet;

    void start() override;
    void remapRefs(const bk::RefRemap& remap) override { remap(CloudSet); }
};
