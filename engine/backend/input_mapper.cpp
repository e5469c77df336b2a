/*
 * Turns SDL window, mouse and touch events into pointer pushes and application pause and focus
 * posts. handle() is the entry: it scales a position from window or normalised units to output
 * pixels, shifts it to the picture's corner and flips y so that it grows upwards. The sizes given
 * to setSizes() feed each conversion, so they have to be current before events are handled. One
 * flag for the mouse and one for a finger decide which device owns the pointer until it is
 * released.
 */
#include "engine/backend/input_mapper.h"

#include "engine/core/engine.h"
#include "engine/ui/pointer.h"

namespace bk {

// Sizes of zero or less fall back to 1 for the output and to the output size for the window, so
// the divisions in mouseX() and mouseY() never meet a zero.
void InputMapper::setSizes(int outputWidth, int outputHeight, int windowWidth, int windowHeight) {
    outW_ = outputWidth > 0 ? outputWidth : 1;
    outH_ = outputHeight > 0 ? outputHeight : 1;
    winW_ = windowWidth > 0 ? windowWidth : outW_;
    winH_ = windowHeight > 0 ? windowHeight : outH_;
    picture_ = pictureArea(outW_, outH_);
}

// With a 1280 pixel output and a 640 wide window, x 100 becomes 200, less the left bar. Nothing is
// clamped: a position in the left bar comes out negative.
float InputMapper::mouseX(int x) const {
    return static_cast<float>(x) * static_cast<float>(outW_) / static_cast<float>(winW_) -
           static_cast<float>(picture_.x);
}

float InputMapper::mouseY(int y) const {
    return static_cast<float>(picture_.bottom()) -
           static_cast<float>(y) * static_cast<float>(outH_) / static_cast<float>(winH_);
}

// SDL gives touches as fractions of the window, so the output size alone scales them.
Vec2 InputMapper::finger(float x, float y) const {
    return {x * static_cast<float>(outW_) - static_cast<float>(picture_.x),
            static_cast<float>(picture_.bottom()) - y * static_cast<float>(outH_)};
}

void InputMapper::pause(bool on) {
    if (paused_ != on) {
        paused_ = on;
        Engine::postApplicationPause(on);
    }
}

// The flag starts as focused, so a first focus-gained event at launch posts nothing.
void InputMapper::focus(bool on) {
    if (focused_ != on) {
        focused_ = on;
        Engine::postApplicationFocus(on);
    }
}

bool InputMapper::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            return true;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                // Focus goes before the pause and comes back after the resume. If SDL also sends
                // its own focus event, the flags keep it from being posted twice.
                case SDL_WINDOWEVENT_MINIMIZED:
                    focus(false);
                    pause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    pause(false);
                    focus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focus(false);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    return true;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
                !fingerDown_) {
                mouseDown_ = true;
                Pointer::pushDown({mouseX(e.button.x), mouseY(e.button.y)});
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && !fingerDown_) {
                Pointer::pushMove({mouseX(e.motion.x), mouseY(e.motion.y)});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only after an accepted press, so a click ignored while a finger was
            // down sends no stray up.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
                mouseDown_) {
                mouseDown_ = false;
                Pointer::pushUp({mouseX(e.button.x), mouseY(e.button.y)});
            }
            break;
        case SDL_FINGERDOWN:
            // Later fingers are ignored until this one lifts, and they do not take over then; the
            // stored id tells its events from theirs.
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID && !fingerDown_ && !mouseDown_) {
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
                Pointer::pushDown(finger(e.tfinger.x, e.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID && fingerDown_ &&
                e.tfinger.fingerId == finger_) {
                Pointer::pushMove(finger(e.tfinger.x, e.tfinger.y));
            }
            break;
        case SDL_FINGERUP:
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID && fingerDown_ &&
                e.tfinger.fingerId == finger_) {
                fingerDown_ = false;
                Pointer::pushUp(finger(e.tfinger.x, e.tfinger.y));
            }
            break;
        default:
            break;
    }
    return false;
}

}  // namespace bk
