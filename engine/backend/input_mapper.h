#pragma once
// SDL events to the engine: the primary pointer (mouse and first finger merged; SDL's own
// mouse-from-touch and touch-from-mouse copies ignored), and window state to application
// events: minimise pauses, restore resumes and refocuses in the same frame, focus changes,
// close quits. Each state change is posted once.
//
// The game's picture fills the part of the window that keeps its portrait shape (bars where a
// resized window's shape differs); pointer positions are given in that picture's pixels, from
// its lower-left corner.

#include <SDL.h>

#include <cstdint>

#include "engine/backend/pixel_rects.h"

namespace bk {

class InputMapper {
  public:
    // Output size in pixels and the window size SDL reports mouse positions in.
    void setSizes(int outputWidth, int outputHeight, int windowWidth, int windowHeight);
    // Returns true when the event was a quit request.
    bool handle(const SDL_Event& event);

    bool paused() const { return paused_; }
    bool focused() const { return focused_; }
    // Where the picture lies in the output, in output pixels from the top-left corner.
    PixelRect picture() const { return picture_; }

  private:
    void pause(bool on);
    void focus(bool on);
    float mouseX(int x) const;
    float mouseY(int y) const;
    Vec2 finger(float x, float y) const;

    int outW_ = 640;
    int outH_ = 1136;
    int winW_ = 640;
    int winH_ = 1136;
    PixelRect picture_{0, 0, 640, 1136};
    bool paused_ = false;
    bool focused_ = true;  // no focus event at launch
    bool fingerDown_ = false;
    int64_t finger_ = 0;
    bool mouseDown_ = false;
};

}  // namespace bk
