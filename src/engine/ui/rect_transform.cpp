/*
 * Works out a rectangle from the parent's and hands it down to the children. PlaceIn turns
 * anchors, margins and size into an origin and a placed size, and goes on to the children only if
 * its own rectangle has changed. The object's position is that origin plus an offset, which stays
 * the same when the parent changes size.
 */
#include "engine/ui/rect_transform.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas.h"

namespace tarvelo::engine {

RectTransform& RectTransform::Of(GameObject& object) {
    if (const auto existing = object.GetComponent<RectTransform>()) return *existing;
    return *object.AddComponent<RectTransform>([](RectTransform& added) { added._anchor.Span = {{0, 0}, {1, 1}}; });
}

void RectTransform::Describe(Fields& fields) {
    fields.Optional("anchor", _anchor);
    fields.Optional("size", _size);
    fields.Optional("margins", _margins);
    fields.Optional("pivot", _pivot);
    fields.Optional("ignoresLayout", _ignoresLayout);

    // Not for designers: the copy of a live object has to know how much of its position is its anchor's.
    fields.Optional("origin", _origin);
}

void RectTransform::SetSize(Vec2 size) {
    // Before the first placing the size is only stored, and Place picks it up later.
    if (std::exchange(_size, size) != size && _isPlaced) Place();
}

Vec2 RectTransform::AnchoredPosition() const { return Object().LocalPosition() - _origin; }

void RectTransform::SetAnchoredPosition(Vec2 position) { Object().SetLocalPosition(_origin + position); }

void RectTransform::SetAnchors(const Rect& anchors) {
    if (std::exchange(_anchor.Span, anchors) != anchors && _isPlaced) Place();
}

Rect RectTransform::WorldBounds() const { return Object().WorldPose().Matrix().Bounds(LocalRect()); }

bool RectTransform::Contains(Vec2 worldPoint) const {
    const Pose& pose = Object().WorldPose();
    // A scale of zero cannot be inverted, and such an object contains no point.
    return pose.Scale.X != 0 && pose.Scale.Y != 0 && LocalRect().Contains(pose.InversePoint(worldPoint));
}

void RectTransform::Occupy(Vec2 corner, Vec2 size) {
    // Fixed before the anchors change, because a pivot that is not set follows them.
    _pivot = Pivot();
    SetSize(size);
    SetAnchors(Anchor().Span);
    // Has to come before the position is set, or a later first placing would add the origin to it.
    if (!_isPlaced) Place();
    Object().SetLocalPosition(corner + size * Pivot());
}

void RectTransform::Place() { PlaceIn(ParentRect()); }

Rect RectTransform::ParentRect() const {
    const Ref<GameObject> parent = Object().Parent();
    if (!parent || !(parent->GetComponent<RectTransform>() || Canvas::Of(*parent))) return {};

    RectTransform& frame = Of(*parent);
    // An unplaced parent is placed first, which may climb further up, so that its rectangle is up
    // to date.
    if (!frame._isPlaced) frame.Place();
    return frame.LocalRect();
}

void RectTransform::PlaceIn(const Rect& parentRect) {
    const Rect& span = _anchor.Span;
    const Rect room = _margins.Inside(parentRect);
    const Rect held{room.At(span.Min), room.At(span.Max)};

    // Under a new parent the object stays where it was put.
    const bool hasNewParent = std::exchange(_placedUnder, Object().Parent()) != Object().Parent() && _isPlaced;
    const Vec2 oldOrigin = std::exchange(_origin, held.At(Pivot()));
    // If the parent's right edge goes from 100 to 150, an object anchored there moves from 84 to
    // 134 and keeps its offset of -16. At the first placing the old origin is zero, or the one
    // that a copy brought along.
    if (!hasNewParent) Object().SetLocalPosition(Object().LocalPosition() + (_origin - oldOrigin));

    // Along an axis whose two anchors differ the size is the distance between them; where they
    // coincide it is the one that was set.
    _placedSize = {span.Size().X != 0 ? held.Size().X : _size.X, span.Size().Y != 0 ? held.Size().Y : _size.Y};
    const bool wasPlaced = std::exchange(_isPlaced, true);
    // Stopping at an unchanged rectangle also lets a Resized listener set the size itself: once
    // the size settles, no further call follows.
    if (std::exchange(_childrenRoom, LocalRect()) == LocalRect() && wasPlaced) return;

    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (const auto child = Object().Child(i).GetComponent<RectTransform>()) child->PlaceIn(_childrenRoom);
    }
    Resized();
}

}  // namespace tarvelo::engine
