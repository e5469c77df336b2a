/*
 * Queues pointer events and hands them over once per frame. queuedDown_ follows the events as they
 * are queued, down_ only as they are taken, so presses and releases stay paired even when several
 * wait in one batch.
 */
#include "engine/ui/pointer.h"

#include "engine/ui/ui_frame.h"

namespace bk {

void Pointer::pushDown(Vec2 position) {
    Ui::install();
    if (queuedDown_) {
        return;
    }
    queuedDown_ = true;
    queue_.push_back({PointerEvent::Type::Down, position});
}

void Pointer::pushMove(Vec2 position) {
    Ui::install();
    // Moves in a row merge into the newest; one after a press or release gets its own entry, which
    // keeps the order.
    if (!queue_.empty() && queue_.back().type == PointerEvent::Type::Move) {
        queue_.back().position = position;
        return;
    }
    queue_.push_back({PointerEvent::Type::Move, position});
}

void Pointer::pushUp(Vec2 position) {
    Ui::install();
    if (!queuedDown_) {
        return;
    }
    queuedDown_ = false;
    queue_.push_back({PointerEvent::Type::Up, position});
}

int Pointer::queued() {
    return static_cast<int>(queue_.size());
}

std::vector<PointerEvent> Pointer::beginFrame() {
    auto events = std::move(queue_);
    queue_.clear();
    pressed_ = false;
    released_ = false;
    for (const auto& e : events) {
        position_ = e.position;
        // A press and release in one batch set both flags and leave down_ false.
        if (e.type == PointerEvent::Type::Down) {
            pressed_ = true;
            down_ = true;
        } else if (e.type == PointerEvent::Type::Up) {
            released_ = true;
            down_ = false;
        }
    }
    return events;
}

void Pointer::reset() {
    queue_.clear();
    queuedDown_ = false;
    pressed_ = false;
    released_ = false;
    down_ = false;
    position_ = {};
}

}  // namespace bk
