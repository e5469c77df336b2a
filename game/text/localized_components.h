#pragma once
// Scene components of the localization service. A LocalizedText puts the text of its key on the
// label of its object when the object is first updated. The picture holders keep one picture per
// language; nothing in the game starts their selection, so their pictures stay as set.

#include <string>

#include "engine/core/component.h"
#include "engine/world/sprite.h"

// What every localized component has: the key of its text.
class LocalizedBaseComponent : public bk::Component {
  public:
    std::string _languageNameTag;  // the key

    // Read access.
    const std::string& LanguageNameTag() const { return _languageNameTag; }
    // Puts the text on again (the text component's does; the base does nothing).
    virtual void Refresh() {}

  protected:
    LocalizedBaseComponent() = default;
    LocalizedBaseComponent(const LocalizedBaseComponent&) = default;
};

// A label that shows the text of its key, in the table's language.
class LocalizedText : public bk::ComponentT<LocalizedText, LocalizedBaseComponent> {
  public:
    std::string DefaultText;  // shown when the table lacks the key

    void start() override { LocalizeTextData(); }
    void Refresh() override { LocalizeTextData(); }

    // An empty tag leaves the label as it is; otherwise the label of this object (if any)
    // gets the text of the tag, or DefaultText when the table lacks it.
    void LocalizeTextData();
};

// A picture per language for the object's image.
class LocalizedImage : public bk::ComponentT<LocalizedImage> {
  public:
    // Simplified and Traditional Chinese, English, Japanese; unset ones are never shown.
    bk::SpritePtr _zhCNSprite;
    bk::SpritePtr _zhTWSprite;
    bk::SpritePtr _enUSSprite;
    bk::SpritePtr _jaJPSprite;

    // Read access.
    const bk::SpritePtr& ZHCNSprite() const { return _zhCNSprite; }
    const bk::SpritePtr& ZHTWSprite() const { return _zhTWSprite; }
    const bk::SpritePtr& ENUSSprite() const { return _enUSSprite; }
    const bk::SpritePtr& JAJPSprite() const { return _jaJPSprite; }

    // Puts the picture of the language in use (the device's, for Default) on the object's image.
    void LocalizeImageData();
    // Each puts its language's picture on the image, when both the image and the picture are there.
    void zhCNTranslate();
    void zhTWTranslate();
    void jaJPTranslate();
    void enUSTranslate();
};

// The same for a picture shown from a texture; the engine shows textures with its Image widget.
class LocalizedRawImage : public bk::ComponentT<LocalizedRawImage> {
  public:
    // Simplified and Traditional Chinese, English, Japanese; unset ones are never shown.
    bk::SpritePtr _zhCNTexture;
    bk::SpritePtr _zhTWTexture;
    bk::SpritePtr _enUSTexture;
    bk::SpritePtr _jaJPTexture;

    // Read access.
    const bk::SpritePtr& ZHCNTexture() const { return _zhCNTexture; }
    const bk::SpritePtr& ZHTWTexture() const { return _zhTWTexture; }
    const bk::SpritePtr& ENUSTexture() const { return _enUSTexture; }
    const bk::SpritePtr& JAJPTexture() const { return _jaJPTexture; }

    // As for LocalizedImage.
    void LocalizeImageData();
    // As for LocalizedImage.
    void zhCNTranslate();
    void zhTWTranslate();
    void jaJPTranslate();
    void enUSTranslate();
};

// A component with no behaviour of its own: an object may carry it, and nothing changes.
class LocalizedSprite : public bk::ComponentT<LocalizedSprite> {};
