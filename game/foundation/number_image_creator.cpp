/*
 * Builds a row of pictures from a digit string by cloning one prefab per character, with slot 0
 * kept for the leading picture.
 */
#include "game/foundation/number_image_creator.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

bk::GameObject* NumberImageCreator::makePicture(const bk::SpritePtr& sprite, int index) {
    bk::GameObject* prefab = _prefab.get();
    if (prefab == nullptr) {
        return nullptr;
    }
    bk::GameObject* pic = bk::instantiate(*prefab, &transform());
    if (auto* image = pic->getComponent<bk::Image>()) {
        image->sprite = sprite;
    }
    pic->transform().setSiblingIndex(index);
    const float w = bk::rectOf(*pic).width();
    // Centres the picture in its slot: with _startX 0, width 20 and _space 4, index 0 lands at 12
    // and index 1 at 36.
    pic->transform().localPosition = {_startX + (static_cast<float>(index) + 0.5f) * (w + _space),
                                      0.0f, 0.0f};
    return pic;
}

void NumberImageCreator::NumberString(const std::string& digits) {
    _numberString = digits;
    for (size_t i = 0; i < digits.size(); ++i) {
        const int d = digits[i] - '0';
        if (d < 0 || d > 9 || static_cast<size_t>(d) >= _numberImageList.size()) {
            bk::Log::warning("NumberImageCreator: no picture for \"" + digits.substr(i, 1) + "\"");
            // The slot follows the character's position, so a skipped character leaves a gap in
            // the row.
            continue;
        }
        makePicture(_numberImageList[static_cast<size_t>(d)], static_cast<int>(i) + 1);
    }
    makePicture(_anotherImageList.empty() ? nullptr : _anotherImageList[0], 0);
}
