#pragma once
// The publisher's services behind the mansion menus' seam: the advert removal flag, the
// rewarded video and its full heal, the game's information page and the screenshot share.

#include "game/foundation/mansion_service_seam.h"

namespace pellorks {

// The mansion's seam answered by the advert, link and share managers.
class GameMansionServices : public MansionServiceSeam {
  public:
    bool IsAdRemoved() override;
    bool getRewardOK() override;
    bool PlayMovieReward() override;
    bool openGameInfo() override;
    bool shareScreenshot() override;
};

// Installs the services above as the mansion's (start-up does this).
void installMansionServices();

}  // namespace pellorks
