#pragma once
// What the mansion's menus ask of the publisher's services, without knowing them: whether the
// adverts are removed, the rewarded video, the game's information page and the screenshot
// share. The services install their implementation at start-up; until one is installed the
// default answers as a desktop without those services would, and says so in the log: the video
// is never ready and plays nothing, the page and the share are not opened. Nothing is reported
// as done that was not done.

#include <memory>

// The default answers; the services derive from it and override what they provide.
class MansionServiceSeam {
  public:
    virtual ~MansionServiceSeam() = default;

    // The adverts are removed (a tip was bought): the stored flag "px_ad_remove" is 1.
    virtual bool IsAdRemoved();
    // A rewarded video can be shown now.
    virtual bool getRewardOK();
    // Plays the rewarded video; its success fills the hit points. False when nothing was
    // started.
    virtual bool PlayMovieReward();
    // Opens the game's information page in the browser; false when it could not.
    virtual bool openGameInfo();
    // Captures the screen and opens the share sheet; false when it could not.
    virtual bool shareScreenshot();

    // The one in use: the installed one, else the default.
    static MansionServiceSeam& Instance();
    // Installs `services` (null: back to the default).
    static void Install(std::shared_ptr<MansionServiceSeam> services);
};
