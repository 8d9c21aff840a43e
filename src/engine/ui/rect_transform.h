#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/ui/anchor.h"

namespace tarvelo::engine {

/// Gives its object a rectangle that follows its parent's. The object's `position` in content is the anchored
/// position. Afterwards the object may be moved by either, and every change takes effect at once.
///
///     position: [16, -16]
///     components:
///       RectTransform: {anchor: TopLeft, size: [64, 64]}   # or {anchor: Stretch, margins: 16}
///
/// Fields: `anchor` (the centre by default); `size`, for the axes that do not stretch; `margins`, taken off the
/// parent before anchoring; `pivot` (by default the anchor's own place); `ignoresLayout`.
class RectTransform : public Component {
public:
    Event<> Resized;

    /// An object that has none gets one that fills its parent.
    static RectTransform& Of(GameObject& object);

    void Describe(Fields& fields) override;

    Vec2 Size() const { return _isPlaced ? _placedSize : _size; }

    /// Has no effect along an axis that stretches.
    void SetSize(Vec2 size);

    /// From the anchor to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Rect Anchors() const { return _anchor.Span; }
    void SetAnchors(const Rect& anchors);

    Vec2 Pivot() const { return _pivot.value_or(_anchor.Span.Centre()); }

    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const { return {-Size() * Pivot(), Size() - Size() * Pivot()}; }

    /// The upright box around it: screen pixels on a screen canvas.
    Rect WorldBounds() const;
    bool Contains(Vec2 worldPoint) const;

    bool IgnoresLayout() const { return _ignoresLayout; }

    /// Lets go of the anchors, and takes that size with its bottom left corner there in the parent's space.
    void Occupy(Vec2 corner, Vec2 size);

private:
    void OnCreate() override { Place(); }
    void OnEnable() override { Place(); }
    void OnHierarchyChanged() override { Place(); }

    void Place();
    void PlaceIn(const Rect& parentRect);
    Rect ParentRect() const;

    Anchor _anchor;
    Vec2 _size;
    Margins _margins;
    std::optional<Vec2> _pivot;
    bool _ignoresLayout = false;

    Vec2 _origin;  // where the anchor lay in the parent's space when this was last placed
    Vec2 _placedSize;
    Rect _childrenRoom;  // what the children were last placed in
    Ref<GameObject> _placedUnder;
    bool _isPlaced = false;
};

}  // namespace tarvelo::engine
