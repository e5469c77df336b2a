#include "tools/player/player.h"
#include "tools/player/player_look.h"

// Acting: the taps, drags and waits by which the player changes the game, and the stall watch
// that ends a run whose taps change nothing.

#include <algorithm>

#include "app/script_driver.h"
#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_frame.h"
#include "game/dungeon/battle/monster_stats.h"

namespace player {

// The same control pressed again and again with nothing changing is a screen the player
// cannot leave. A long battle presses "attack" many times, but each turn moves the hit points
// or the message on.
void Player::noteTap(const std::string& path) {
    // The monster's hit points count as a change: a blow of 1 on a rock that never strikes
    // back is slow, not stuck.
    const auto* monster = bk::Engine::findObjectOfType<MonsterStats>();
    const std::string mark = std::to_string(hp()) + "/" + std::to_string(coins()) + "/" +
                             (monster ? std::to_string(monster->_HP) : std::string("-")) + "/" +
                             textAt("Canvas_UI/MessageWindow/Text");
    repeats_ = path == lastTap_ && mark == lastMark_ ? repeats_ + 1 : 0;
    lastTap_ = path;
    lastMark_ = mark;
    if (repeats_ == 20) {
        record("stall", path + " " + mark);
    }
    if (repeats_ >= 40) {
        stop("a screen it cannot leave: pressing " + path + " changes nothing (" + mark + ")",
             false);
    }
}

bool Player::tap(const std::string& path, int waitFrames) {
    std::string why;
    if (!app::pressObject(path, why)) {
        return false;
    }
    noteTap(path);
    if (trace_) {
        std::fprintf(stderr, "player %.1f: tap %s\n", actingSeconds(), path.c_str());
    }
    idle(waitFrames);
    return true;
}

bool Player::scrollIntoView(bk::GameObject& row, const std::string& listPath, float margin) {
    bk::GameObject* list = live(listPath);
    auto* frame = list ? list->getComponent<bk::RectTransform>() : nullptr;
    const auto centre = bk::Ui::screenCenterOf(row);
    if (frame == nullptr || !centre) {
        return false;
    }
    const bk::Rect view = frame->worldBounds();
    // The margin (half a row by default) keeps the whole row, not only its centre, in sight.
    const float x = view.x + view.width / 2.0f;
    float shift = 0.0f;  // how far the content must move up (screen y grows upwards)
    if (centre->y < view.y + margin) {
        shift = view.y + margin - centre->y;
    } else if (centre->y > view.y + view.height - margin) {
        shift = view.y + view.height - margin - centre->y;
    }
    if (shift == 0.0f) {
        return false;
    }
    shift = std::clamp(shift, -view.height / 2.0f, view.height / 2.0f);
    const float from = view.y + view.height / 2.0f - shift / 2.0f;
    app::dragBetween({x, from}, {x, from + shift});
    if (trace_) {
        std::fprintf(stderr, "player %.1f: drag %s by %.0f\n", actingSeconds(), listPath.c_str(),
                     shift);
    }
    idle(3);
    return true;
}

// A room of the building, dragged towards the middle of the screen first: the popup a tap opens
// stands by the room, and on a tall building one off the screen cannot be pressed.
bool Player::tapRoom(int floor, int number, int waitFrames) {
    const std::string path = kBuilding + std::to_string(floor) + "/Room" + std::to_string(number);
    roomDragged_ = false;
    if (bk::GameObject* room = live(path);
        room != nullptr && roomDrags_ < 6 && scrollIntoView(*room, "MansionCanvas", 300.0f)) {
        ++roomDrags_;
        roomDragged_ = true;  // the caller taps again next frame: the popup is not open yet
        return true;
    }
    roomDrags_ = 0;
    return tap(path, waitFrames);
}

bool Player::tapObject(bk::GameObject& g, int waitFrames) {
    auto p = bk::Ui::screenCenterOf(g);
    if (!p) {
        return false;
    }
    app::pressAt(*p);
    noteTap(pathOf(g));
    if (trace_) {
        std::fprintf(stderr, "player %.1f: tap %s\n", actingSeconds(), pathOf(g).c_str());
    }
    idle(waitFrames);
    return true;
}

// Waiting is what a player does with the phone put away: the game goes to the background, the
// clock moves on, and the game comes back (hit points are credited for the time away then).
void Player::waitClock(int64_t seconds, const char* why) {
    bk::Engine::postApplicationFocus(false);
    bk::Engine::postApplicationPause(true);
    away_ = seconds;
    record("wait", std::string(why) + " " + std::to_string(seconds) + "s");
    idle(1);
}

}  // namespace player
