/*
 * Picks the live cameras and converts between world units and one camera's screen pixels. The
 * scale and both point conversions start from pixelRect, which reads the viewport and the Screen
 * size on each call, so a change to either shows at once. Scale follows the viewport's height
 * alone: a wider viewport shows more of the world, not a larger one.
 */
#include "engine/world/camera.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/world/fast_cast.h"
#include "engine/world/screen.h"

namespace bk {

namespace {
// Active, enabled cameras in creation order.
std::vector<Camera*> liveCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Camera::instances()) {
        if (!c->destroyed() && c->isActiveAndEnabled()) {
            out.push_back(c);
        }
    }
    std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        return a->creationOrder() < b->creationOrder();
    });
    return out;
}
}  // namespace

Camera* Camera::main() {
    const std::vector<Camera*> live = liveCameras();
    for (Camera* c : live) {
        if (c->gameObject().compareTag("MainCamera")) {
            return c;
        }
    }
    return live.empty() ? nullptr : live.front();
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out = liveCameras();
    // The sort must be stable: cameras of equal depth keep the creation order liveCameras gave
    // them.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Rect Camera::aspectViewport(int width, int height, float designW, float designH, Rect current) {
    const float t = designH / designW;
    const float s = static_cast<float>(height) / static_cast<float>(width);
    auto round2 = [](float v) {
        return static_cast<float>(roundHalfEven(static_cast<double>(v), 2));
    };
    if (t > s) {  // wider than the design: bars left and right
        // A 640 x 1136 design on a 1000 x 1000 screen has t = 1.775 and s = 1, giving x 0.22 and
        // width 0.56. Offset and width are rounded separately, so the bars and the view may not
        // add up to exactly 1.
        return {round2((1.0f - s / t) * 0.5f), 0.0f, round2(s / t), 1.0f};
    }
    if (t < s) {  // taller: bars top and bottom
        return {0.0f, round2((1.0f - t / s) * 0.5f), 1.0f, round2(t / s)};
    }
    return current;
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    // Edges are clamped, not the size, so a part off the screen is cut away: x -0.25 with width 1
    // on 640 pixels becomes x 0, width 480.
    float x0 = std::clamp(rect.x, 0.0f, 1.0f);
    float y0 = std::clamp(rect.y, 0.0f, 1.0f);
    float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f);
    float y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

float Camera::pixelsPerUnit() const {
    // A zero or negative size would divide by zero or flip the picture.
    float size = orthographicSize > 0.0f ? orthographicSize : 1e-6f;
    return pixelRect().height / (2.0f * size);
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    Rect r = pixelRect();
    Vec3 cam = transform().position();
    float ppu = pixelsPerUnit();
    return {r.x + r.width * 0.5f + (world.x - cam.x) * ppu,
            r.y + r.height * 0.5f + (world.y - cam.y) * ppu, world.z - cam.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    Rect r = pixelRect();
    Vec3 cam = transform().position();
    float ppu = pixelsPerUnit();
    // A viewport without height has no scale to divide by, so the camera's own position is
    // returned.
    if (ppu <= 0.0f) {
        return cam;
    }
    // Here screen.z is the distance from the camera along z, as worldToScreenPoint returns it, so
    // a point survives the round trip.
    return {cam.x + (screen.x - (r.x + r.width * 0.5f)) / ppu,
            cam.y + (screen.y - (r.y + r.height * 0.5f)) / ppu, cam.z + screen.z};
}

}  // namespace bk
