#pragma once
// A row of digit pictures for a number (the rent popup's amount), with an extra picture on the
// left of the digits.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/world/sprite.h"

// Draws a number as pictures, one per digit, from left to right.
class NumberImageCreator : public bk::ComponentT<NumberImageCreator> {
  public:
    std::vector<bk::SpritePtr> _numberImageList;   // index = digit
    std::vector<bk::SpritePtr> _anotherImageList;  // entry 0 goes before the digits
    // Not read by the drawing; the gap between pictures and the first one's x; the number shown.
    std::vector<std::string> _anotherKeyList;
    bk::Ref<bk::GameObject> _prefab;  // one picture (an Image with a rectangle)
    float _space = 0.0f;
    float _startX = 0.0f;
    std::string _numberString;

    // The number as text.
    const std::string& NumberString() const { return _numberString; }
    // Stores the text and draws it. Earlier pictures stay (one number per created object).
    void NumberString(const std::string& digits);

  private:
    bk::GameObject* makePicture(const bk::SpritePtr& sprite, int index);
};
