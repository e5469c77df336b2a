#pragma once
// Scene components of the localization service. A LocalizedText puts the text of its key on the
// label of its object when the object is first updated. The picture holders keep one picture per
// language; nothing in the game starts their selection, so their pictures stay as set.

#include <string>

#include "engine/core/component.h"
#include "engine/world/sprite.h"

class LocalizedBaseComponent : public bk::Component {
  public:
    std::string _languageNameTag;  // the key

    const std::string& LanguageNameTag() const { return _languageNameTag; }
    virtual void Refresh() {}

  protected:
    LocalizedBaseComponent() = default;
    LocalizedBaseComponent(const LocalizedBaseComponent&) = default;
};

class LocalizedText : public bk::ComponentT<LocalizedText, LocalizedBaseComponent> {
  public:
    std::string DefaultText;  // shown when the table lacks the key

    void start() override { LocalizeTextData(); }
    void Refresh() override { LocalizeTextData(); }

    // An empty tag leaves the label as it is; otherwise the label of this object (if any)
    // gets the text of the tag, or DefaultText when the table lacks it.
    void LocalizeTextData();
};

class LocalizedImage : public bk::ComponentT<LocalizedImage> {
  public:
    bk::SpritePtr _zhCNSprite;
    bk::SpritePtr _zhTWSprite;
    bk::SpritePtr _enUSSprite;
    bk::SpritePtr _jaJPSprite;

    const bk::SpritePtr& ZHCNSprite() const { return _zhCNSprite; }
    const bk::SpritePtr& ZHTWSprite() const { return _zhTWSprite; }
    const bk::SpritePtr& ENUSSprite() const { return _enUSSprite; }
    const bk::SpritePtr& JAJPSprite() const { return _jaJPSprite; }

    void LocalizeImageData();
    void zhCNTranslate();
    void zhTWTranslate();
    void jaJPTranslate();
    void enUSTranslate();
};

// The same for a picture shown from a texture; the engine shows textures with its Image widget.
class LocalizedRawImage : public bk::ComponentT<LocalizedRawImage> {
  public:
    bk::SpritePtr _zhCNTexture;
    bk::SpritePtr _zhTWTexture;
    bk::SpritePtr _enUSTexture;
    bk::SpritePtr _jaJPTexture;

    const bk::SpritePtr& ZHCNTexture() const { return _zhCNTexture; }
    const bk::SpritePtr& ZHTWTexture() const { return _zhTWTexture; }
    const bk::SpritePtr& ENUSTexture() const { return _enUSTexture; }
    const bk::SpritePtr& JAJPTexture() const { return _jaJPTexture; }

    void LocalizeImageData();
    void zhCNTranslate();
    void zhTWTranslate();
    void jaJPTranslate();
    void enUSTranslate();
};

class LocalizedSprite : public bk::ComponentT<LocalizedSprite> {};
