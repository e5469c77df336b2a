#pragma once
// The script driver behind --script FILE: one command a line, run between frames.
//
//   wait 2.5                  run frames until 2.5 s of frame time have passed
//   frames 10                 run 10 frames
//   tap Canvas/MenuButton     press and release at the centre of the active object at that path
//   tap-at 320 236            press and release at a window point (pixels from the top-left,
//                             y down, as a screenshot viewer counts them)
//   drag 320 836 320 236      press at the first point, move to the second and release there
//   screenshot NAME           write the next frame to NAME.png in the screenshot folder
//   expect-scene MansionScene the active scene is that one
//   expect-text PATH TEXT     the text on (or under) the object at PATH reads TEXT exactly
//   expect-object PATH        an active object is at PATH (expect-no-object: none is)
//   set-clock +3600           move the device clock by that many seconds
//   reply OBJECT METHOD TEXT  a reply from the Java side (TEXT may hold spaces, or be absent),
//                             delivered as the platform does: next frame, to the object of
//                             that name, registered reply handlers only
//   pause / resume / focus    application events: to the background (focus lost, paused),
//                             back (unpaused and focused in one frame), focus gained
//   quit                      close the game as the window's close button does
//   # a comment
//
// Taps, screenshots and application events take one frame. A failed expectation prints what it
// saw and ends the run with exit code 1; so does a line the driver does not know (by number,
// before anything runs).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace app {

// The pointer input a script gives, for any driver that plays the game in-process: each queues
// a press and a release (a drag also a move) that the event system handles in the next frame.
// These take the engine's pointer positions (pixels from the lower-left, y up).
// pressObject answers false, with the reason in `why`, when there is nothing on the screen to tap.
bool pressObject(const std::string& path, std::string& why);
void pressAt(bk::Vec2 screen);
void dragBetween(bk::Vec2 from, bk::Vec2 to);

struct ScriptLine {
    int number = 0;
    std::string verb;
    std::vector<std::string> args;
    std::string rest;  // everything after the verb's first argument (expect-text's text)
};

class ScriptDriver {
  public:
    // Parses the whole script; on a bad line returns nullopt with "FILE:LINE: ..." in `error`.
    static std::optional<ScriptDriver> parse(const std::string& text, const std::string& name,
                                             std::string& error);
    static std::optional<ScriptDriver> load(const std::string& path, std::string& error);

    // Where screenshots go and how they are taken (the host wires the backend's capture).
    std::string screenshotDir;
    std::function<bool(const std::string& path)> capture;

    struct Status {
        bool finished = false;
        int exitCode = 0;
    };
    // Called before every frame: runs the commands that are due and says whether the script
    // is over (its end, quit, or a failure).
    Status beforeFrame();
    const std::vector<ScriptLine>& lines() const { return lines_; }

  private:
    Status fail(const ScriptLine& line, const std::string& message);
    void waitFrames(int n);

    std::string name_;
    std::vector<ScriptLine> lines_;
    size_t next_ = 0;
    bool waitingTime_ = false;
    double untilTime_ = 0.0;
    int framesLeft_ = 0;
    bool quitAfterFrame_ = false;
};

}  // namespace app
