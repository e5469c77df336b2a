#pragma once
// The publisher's advert manager: one advert template on its own object, chosen by platform
// (the desktop stub in the editor, the Android template elsewhere). Init renames the object
// "PellorksAdMgr" so that the Android side can reach it by name. The game's advert rules sit
// above it, in GameAdManager, its only caller.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/services/adverts/ad_templates.h"
#include "game/services/singleton_mono.h"

namespace pellorks {

// The one advert manager of the process; its templates show the adverts.
class PellorksAdMgr : public bk::ComponentT<PellorksAdMgr, SingletonMono<PellorksAdMgr>> {
  public:
    // The name Init gives the object, by which the Java side reaches it.
    static constexpr const char* kObjectName = "PellorksAdMgr";

    // The templates for interstitials and rewarded videos (the same platform template).
    bk::Ref<PellorksAdTemplate> instAdTemplateTemplate;
    bk::Ref<PellorksAdTemplate> rewardAdTemplate;
    // Whether Init has run; later calls do nothing.
    bool isInit = false;

    // Once: renames the object and starts the templates.
    void Init();
    // The platform's template on this object, added when missing. Never null.
    PellorksAdTemplate* GetInstPlugin();
    PellorksAdTemplate* GetRewardPlugin();

  private:
    PellorksAdTemplate* platformTemplate();
};

}  // namespace pellorks
