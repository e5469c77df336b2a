/*
 * Applies the chosen language to scene objects. Text goes through Localizer::Translate and onto
 * the object's label. Pictures take another path: pictureForLanguage turns the language into a
 * Picture, selectPicture calls the holder's matching method, and showPicture sets the sprite.
 * Pictures follow the language asked for and not the table in use, so the two can differ: with
 * Default on a Japanese device the picture is Japanese while the texts are Simplified Chinese.
 */
#include "game/text/localized_components.h"

#include "engine/platform/system_language.h"
#include "engine/ui/graphic.h"
#include "game/text/localizer.h"

void LocalizedText::LocalizeTextData() {
    if (_languageNameTag.empty()) {
        return;
    }
    bk::Text* label = getComponent<bk::Text>();
    if (label == nullptr) {
        return;
    }
    label->setText(Localizer::Translate(_languageNameTag, DefaultText));
}

namespace {

enum class Picture { None, ZhCN, ZhTW, JaJP, EnUS };

// Which language's picture to show: by the device when the service runs on Default, else by the
// language asked for (an unknown value shows nothing new).
Picture pictureForLanguage() {
    using Lang = Localizer::GameLanguage;
    // Reading the language builds no table; before any Init it is Default, so the device decides.
    switch (Localizer::CurrentLanguage()) {
        case Lang::Default:
            switch (bk::systemLanguage()) {
                case bk::SystemLanguage::ChineseSimplified:
                case bk::SystemLanguage::Chinese:
                    return Picture::ZhCN;
                case bk::SystemLanguage::ChineseTraditional:
                    return Picture::ZhTW;
                case bk::SystemLanguage::Japanese:
                    return Picture::JaJP;
                // Other device languages get the English picture, whereas the text table falls
                // back to Simplified Chinese.
                default:
                    return Picture::EnUS;
            }
        case Lang::ChineseSimplified:
            return Picture::ZhCN;
        case Lang::ChineseTraditional:
            return Picture::ZhTW;
        case Lang::English:
            return Picture::EnUS;
        case Lang::Japanese:
            return Picture::JaJP;
    }
    // Reached only by a value outside the enumerators, such as a number cast to GameLanguage.
    return Picture::None;
}

// Puts `picture` on the object's image, when there is an image and the picture is set.
void showPicture(const bk::Component& holder, const bk::SpritePtr& picture) {
    bk::Image* image = holder.getComponent<bk::Image>();
    // A language without a picture leaves the current one in place instead of blanking the image.
    if (image != nullptr && picture) {
        image->sprite = picture;
    }
}

// A template because the two holders share no base with these methods; a Holder needs all four
// Translate methods, accessible from here.
template <class Holder>
void selectPicture(Holder& holder) {
    switch (pictureForLanguage()) {
        case Picture::ZhCN:
            holder.zhCNTranslate();
            break;
        case Picture::ZhTW:
            holder.zhTWTranslate();
            break;
        case Picture::JaJP:
            holder.jaJPTranslate();
            break;
        case Picture::EnUS:
            holder.enUSTranslate();
            break;
        case Picture::None:
            break;
    }
}

}  // namespace

void LocalizedImage::LocalizeImageData() {
    selectPicture(*this);
}
void LocalizedImage::zhCNTranslate() {
    showPicture(*this, _zhCNSprite);
}
void LocalizedImage::zhTWTranslate() {
    showPicture(*this, _zhTWSprite);
}
void LocalizedImage::jaJPTranslate() {
    showPicture(*this, _jaJPSprite);
}
void LocalizedImage::enUSTranslate() {
    showPicture(*this, _enUSSprite);
}

void LocalizedRawImage::LocalizeImageData() {
    selectPicture(*this);
}
void LocalizedRawImage::zhCNTranslate() {
    showPicture(*this, _zhCNTexture);
}
void LocalizedRawImage::zhTWTranslate() {
    showPicture(*this, _zhTWTexture);
}
void LocalizedRawImage::jaJPTranslate() {
    showPicture(*this, _jaJPTexture);
}
void LocalizedRawImage::enUSTranslate() {
    showPicture(*this, _enUSTexture);
}
