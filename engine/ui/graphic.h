#pragma once
// Widgets that draw (and take pointer hits) inside a canvas: Image, Text, the hit-only graphic,
// and the rectangular mask that clips its children.

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/world/render.h"
#include "engine/world/sprite.h"

namespace bk {

class Canvas;
class RectTransform;

class Graphic : public Component {
  public:
    Color color = Color::white();
    // Ray-casts see this graphic (a disabled graphic or an inactive object is never hit).
    bool raycastTarget = true;
    // A drag that starts on this graphic, when nothing above it scrolls, goes to the first
    // scroll view under it: an overlay that picks by taps leaves the view below it scrollable.
    bool passDragThrough = false;

    RectTransform& rectTransform() const;
    Canvas* canvas() const;
    // Adds this graphic's commands to the list (called by the frame builder).
    virtual void drawGraphic(DrawList& list) const = 0;

  protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
};

class Image : public ComponentT<Image, Graphic> {
  public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };

    SpritePtr sprite;  // none: a plain rectangle of the colour
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // 0: from the left / bottom; 1: from the right / top
    // Share of the image drawn when the type is Filled, 0..1.
    float fillAmount = 1.0f;

    void setSprite(const std::string& name) { sprite = Sprites::get(name); }
    // Sizes the rectangle to the sprite's pixels.
    void setNativeSize();
    // The sprite drawn now: the button's disabled sprite while it is not interactable.
    SpritePtr activeSprite() const;
    void drawGraphic(DrawList& list) const override;
};

class Text : public ComponentT<Text, Graphic> {
  public:
    Text() { color = Color::rgb8(50, 50, 50); }

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    int fontSize = 14;  // reference units
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Wraps lines at the rectangle's width; otherwise lines break only at "\n".
    bool wrap = true;
    float lineSpacing = 1.0f;

    void drawGraphic(DrawList& list) const override;

  private:
    std::string text_;
};

// Takes pointer hits and draws nothing (widens the touch area of a control).
class HitGraphic : public ComponentT<HitGraphic, Graphic> {
  public:
    void drawGraphic(DrawList&) const override {}
};

// Clips the drawing and the pointer hits of its object's descendants to its rectangle.
class RectMask : public ComponentT<RectMask> {};

}  // namespace bk
