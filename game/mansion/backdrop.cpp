/*
 * Builds the sky behind the building, limits its scrolling and sends clouds across it.
 * BackgroundCreator's start() makes the column from the saved floor count, hands the bottom piece
 * to the storeys' builder and leaves the opening scroll position to a routine; addBackground can
 * later put a repeat on top. BackgroundScroll and the clouds read the same saved count each time
 * they need it, so a new storey must be saved before "addBackground" is sent. Every length is
 * measured with GameDisplayScale's reference size.
 */
#include "game/mansion/backdrop.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/io/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/data_key.h"
#include "game/foundation/mansion_floors.h"
#include "game/mansion/backdrop_rules.h"

namespace {

int floorCount() {
    return mansion_floors::savedFloorCount();
}

// The fallback equals GameDisplayScale's default size, so a component without a scale measures
// like one with an untouched scale.
bk::Vec2 referenceOf(const bk::Ref<GameDisplayScale>& s) {
    return s ? s->getDisplayBaseSize() : bk::Vec2{640.0f, 1136.0f};
}

// Live children: a piece being destroyed no longer counts.
int liveChildren(const bk::GameObject& g) {
    int n = 0;
    const bk::Transform& t = g.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        if (!t.child(i)->gameObject().destroyed()) {
            ++n;
        }
    }
    return n;
}

}  // namespace

bk::Vec2 GameDisplayScale::getDisplayScale() const {
    const float s = bk::Canvas::screenScale();
    return {s, s};
}

// ---- the column of sky pieces ----

BackgroundCreator::BackgroundCreator() {
    onRoutine("repaireScrollBag", &BackgroundCreator::repaireScrollBag);
    // The construction tells the backdrop of a new floor by message.
    onMessage("addBackground", &BackgroundCreator::addBackground);
}

// The screen scale counts as 1 when no scale component is set.
int BackgroundCreator::calcBackgroundNum() const {
    const float s = _displayScale ? _displayScale->getDisplayScale().y : 1.0f;
    return backdrop_rules::backgroundNum(floorCount(), s, referenceOf(_displayScale).y);
}

// Sizes the column to its live pieces and stacks them in child order. It sets everything from
// scratch, so it can run again after any change to the children. The column's own position is left
// to the callers.
void BackgroundCreator::layoutPieces() {
    bk::GameObject* column = _parent.get();
    if (column == nullptr) {
        return;
    }
    const bk::Vec2 ref = referenceOf(_displayScale);
    bk::RectTransform& c = bk::rectOf(*column);
    const int n = liveChildren(*column);
    c.setSizeDelta({ref.x, ref.y * static_cast<float>(n)});
    // Counts live pieces only, while k walks all children, so a piece being destroyed leaves no
    // gap.
    int i = 0;
    const bk::Transform& t = column->transform();
    for (int k = 0; k < t.childCount(); ++k) {
        bk::GameObject& piece = t.child(k)->gameObject();
        if (piece.destroyed()) {
            continue;
        }
        bk::RectTransform& r = bk::rectOf(piece);
        // Both anchors sit at the column's top left corner, so the size delta below is the piece's
        // full size and its position is measured down from the top.
        r.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        // Pivot at the lower-left: the building places its storeys from its piece's foot.
        r.setPivot({0.0f, 0.0f});
        r.setSizeDelta(ref);
        // The pivot is the foot, hence i + 1: with a height of 1136, three pieces have their feet
        // at -1136, -2272 and -3408, and the last one meets the column's bottom.
        r.setAnchoredPosition({0.0f, -ref.y * static_cast<float>(i + 1)});
        ++i;
    }
}

void BackgroundCreator::start() {
    bk::GameObject* column = _parent.get();
    if (column == nullptr || _backgroundList.size() < 2 || !_backgroundList[0] ||
        !_backgroundList[1]) {
        bk::Log::error("BackgroundCreator: no column or sky pieces");
        return;
    }
    _backNum = calcBackgroundNum();
    // The repeats go in before the building's piece, because child order is stacking order and
    // that piece has to come last.
    for (int i = 0; i < _backNum; ++i) {
        bk::instantiate(*_backgroundList[1], &column->transform());
    }
    bk::GameObject* top = bk::instantiate(*_backgroundList[0], &column->transform());
    _topPiece = top;
    layoutPieces();
    // Sent after the layout, so the builder receives a piece that already has its size and pivot.
    if (bk::Component* floors = _floorCreator.get()) {
        floors->receiveMessage("Parent", top);
    }
    if (bk::ScrollRect* scroll = _scrollRect.get()) {
        scroll->setVerticalNormalizedPosition(0.0f);
    }
    if (bk::GameObject* rankChange = _rankChange.get()) {
        rankChange->sendMessage("TopImage", static_cast<bk::Object*>(top));
    }
    startRoutine("repaireScrollBag");
}

// Runs over three frames: image off, image on, then the scroll position. Each reference is fetched
// again after a wait, since its object may have gone in between.
bk::Routine BackgroundCreator::repaireScrollBag() {
    co_await bk::nextFrame();
    if (bk::Graphic* g = _scrollImage.get()) {
        g->setEnabled(false);
    }
    co_await bk::nextFrame();
    if (bk::Graphic* g = _scrollImage.get()) {
        g->setEnabled(true);
    }
    co_await bk::nextFrame();
    // The view opens at the building's foot, the entrance in sight, whatever the storey count.
    // Our column hangs the repeats above the building's piece, so its foot lies a screen per
    // repeat up (a column stacked the other way round would stand at 0 for one repeat).
    if (bk::GameObject* column = _parent.get()) {
        const float h = referenceOf(_displayScale).y;
        // With two repeats of 1136 the column moves up by 2272, which brings the third piece,
        // lying from -2272 to -3408, into the view.
        bk::rectOf(*column).setAnchoredPosition({0.0f, h * static_cast<float>(_backNum)});
    }
}

void BackgroundCreator::addBackground() {
    bk::GameObject* column = _parent.get();
    if (column == nullptr || _backgroundList.size() < 2 || !_backgroundList[1]) {
        return;
    }
    if (liveChildren(*column) >= calcBackgroundNum()) {
        return;
    }
    bk::GameObject* piece = bk::instantiate(*_backgroundList[1], &column->transform());
    // Index 0 makes the new repeat the top of the sky; the layout then pushes each older piece
    // down by one height.
    piece->transform().setSiblingIndex(0);
    // The column grows downwards from its top; moving it up by a screen keeps the building
    // where the player sees it.
    bk::RectTransform& c = bk::rectOf(*column);
    const bk::Vec2 pos = c.anchoredPosition();
    layoutPieces();
    // For example, a building foot at -2272 in a column at 1136 shows at -1136. After the layout
    // it lies at -3408 and the column at 2272, which is -1136 again.
    c.setAnchoredPosition({pos.x, pos.y + referenceOf(_displayScale).y});
}

void BackgroundCreator::remapRefs(const bk::RefRemap& remap) {
    remap(_backgroundList);
    remap(_parent);
    remap(_floorCreator);
    remap(_scrollRect);
    remap(_displayScale);
    remap(_scrollImage);
    remap(_rankChange);
    remap(_topPiece);
}

// ---- the scroll clamp ----

BackgroundScroll::BackgroundScroll() {
    onMessage("changeScrollPosition", &BackgroundScroll::changeScrollPosition);
}

// Runs on the scroll's message and again in every lateUpdate, so it has to give the same result
// when repeated.
void BackgroundScroll::changeScrollPosition() {
    bk::GameObject* content = _content.get();
    if (content == nullptr) {
        return;
    }
    const float h = referenceOf(_displayScale).y;
    // The building's own piece is not a repeat; the max keeps an empty column at 0 instead of -1.
    const int repeats = std::max(liveChildren(*content) - 1, 0);
    const float limit = backdrop_rules::scrollLimit(floorCount(), h, repeats);
    bk::RectTransform& r = bk::rectOf(*content);
    // A smaller y is higher up the building, so the limit is a minimum: with a limit of 500, a y
    // of 450 goes back to 500 and 600 stays. The sideways position returns to 0 only when the
    // clamp acts.
    if (limit >= r.anchoredPosition().y) {
        r.setAnchoredPosition({0.0f, limit});
    }
}

void BackgroundScroll::remapRefs(const bk::RefRemap& remap) {
    remap(_content);
    remap(_displayScale);
}

// ---- clouds ----

// A cloud as soon as there is a container, then one every 15 s. Counted in update rather than
// in a routine that never ends, so nothing of it outlives the screen.
void GameCloudCreator::update() {
    // Without a container the wait stands still and no time is added.
    if (!_parent) {
        return;
    }
    if (_waiting) {
        _waitTime += bk::Time::deltaTime();
        if (_waitTime < 15.0f) {
            return;
        }
    }
    createCloud(bk::Random::value());
    // Set even when createCloud made nothing, so a missing template is tried again after 15 s and
    // not in every frame. The wait restarts from 0, and any time past 15 s is dropped.
    _waiting = true;
    _waitTime = 0.0f;
}

float GameCloudCreator::calcMaxHeight() const {
    return backdrop_rules::cloudMaxHeight(floorCount(), referenceOf(_scaler).y);
}

// Gives null when the container or the chosen template is missing.
bk::GameObject* GameCloudCreator::createCloud(float r) {
    bk::GameObject* parent = _parent.get();
    if (parent == nullptr) {
        return nullptr;
    }
    // The big template is preset, which is why its case below only breaks.
    const bk::Ref<bk::GameObject>* chosen = &_cloudBigObject;
    switch (backdrop_rules::cloudKind(r)) {
        case backdrop_rules::CloudKind::Small:
            chosen = &_cloudSmallObject;
            break;
        case backdrop_rules::CloudKind::Normal:
            chosen = &_cloudNormalObject;
            break;
        case backdrop_rules::CloudKind::Big:
            break;
    }
    if (!*chosen) {
        return nullptr;
    }
    bk::GameObject* cloud = bk::instantiate(**chosen, &parent->transform());
    cloud->transform().setSiblingIndex(0);
    bk::RectTransform& rt = bk::rectOf(*cloud);
    const bk::Vec2 p = rt.anchoredPosition();
    // Only the height is settled here; GameCloud::start() replaces x and keeps this y.
    rt.setAnchoredPosition({p.x, bk::Random::range(0.0f, calcMaxHeight())});
    if (auto* c = cloud->getComponent<GameCloud>()) {
        // The cloud takes the screen width from this scale for both its starting side and its end;
        // without one it would use 640.
        c->DisplayScale(_scaler.get());
    }
    return cloud;
}

void GameCloudCreator::remapRefs(const bk::RefRemap& remap) {
    remap(_cloudBigObject);
    remap(_cloudSmallObject);
    remap(_cloudNormalObject);
    remap(_parent);
    remap(_scaler);
}

void GameCloud::start() {
    _rightMove = bk::Random::value() < 0.5f;
    // At these speeds 640 units take from 64 to about 213 seconds, so several clouds drift at once
    // when one comes every 15 s.
    _cloudSpeed = bk::Random::range(3.0f, 10.0f);
    bk::RectTransform& r = bk::rectOf(gameObject());
    const float w = r.width();
    const float x = backdrop_rules::cloudStartX(_rightMove, referenceOf(_displayScale).x, w);
    r.setAnchoredPosition({x, r.anchoredPosition().y});
}

void GameCloud::update() {
    bk::RectTransform& r = bk::rectOf(gameObject());
    bk::Vec2 p = r.anchoredPosition();
    // Scaled by the frame time, so the speed does not depend on the frame rate.
    p.x += (_rightMove ? 1.0f : -1.0f) * _cloudSpeed * bk::Time::deltaTime();
    r.setAnchoredPosition(p);
    if (backdrop_rules::cloudGone(_rightMove, p.x, referenceOf(_displayScale).x)) {
        bk::destroy(&gameObject());
    }
}

void CloudRandom::start() {
    if (CloudSet.empty()) {
        return;
    }
    // All sets are hidden first, so whatever the scene left active, at most the chosen one shows.
    // Null entries are skipped, and if the draw lands on one, none shows.
    for (auto& s : CloudSet) {
        if (bk::GameObject* g = s.get()) {
            g->setActive(false);
        }
    }
    const int n = static_cast<int>(CloudSet.size());
    const int i = bk::Random::range(0, n - 1);
    if (bk::GameObject* g = CloudSet[static_cast<size_t>(i)].get()) {
        g->setActive(true);
    }
}
