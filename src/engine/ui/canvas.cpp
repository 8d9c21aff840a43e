/*
 * Draws a canvas by walking the objects under it, and fits screen canvases to the display. `Draw`
 * first gathers the filters above the canvas, then `DrawTree` goes down with a painter that each
 * object's own filters change for itself and its children. A sorting group ends that walk: its
 * renderers are collected, sorted and drawn as one list. Component classes are looked up through
 * `_kinds`, which saves repeating the casts. Covering the screen needs `_rect`, which `OnCreate`
 * sets.
 */
#include "engine/ui/canvas.h"

#include <tuple>

#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/painter.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace tarvelo::engine {
namespace {

/// What drawing an object asks of its components, found in one look at each.
struct Node {
    engine::Painter Painter;              // through its filters
    const SortingGroup* Group = nullptr;  // the first, enabled or not
    bool HasRenderers = false;
};

// Filters are applied in component order, each to the painter the one before it returned.
// Renderers are only noted here, because a filter that comes later in the list must still affect
// them.
Node NodeOf(const GameObject& object, const Painter& outer, ComponentKinds& kinds) {
    Node node{outer};
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        const ComponentKinds::Kind kind = kinds.Of(component);
        if (kind.IsSortingGroup && node.Group == nullptr) node.Group = &static_cast<const SortingGroup&>(component);
        node.HasRenderers |= kind.IsRenderer;
        if (!component.IsEnabled()) {
            // A painter faded to nothing makes `DrawTree` stop at this object, which hides the
            // whole branch.
            if (kind.IsCanvas) node.Painter = node.Painter.Faded(0);
        } else if (kind.IsFilter) {
            node.Painter = static_cast<const CanvasFilter&>(component).Filtered(node.Painter);
        }
    }
    return node;
}

Painter ThroughFiltersOn(const GameObject& object, const Painter& painter, ComponentKinds& kinds) {
    return NodeOf(object, painter, kinds).Painter;
}

// Goes up to the root before it applies anything, so the outermost filters come first, as they do
// on the way down in `DrawTree`. The object's own filters are left out.
Painter ThroughFiltersAbove(const GameObject& object, const Painter& painter, ComponentKinds& kinds) {
    const Ref<GameObject> parent = object.Parent();
    return parent ? ThroughFiltersOn(*parent, ThroughFiltersAbove(*parent, painter, kinds), kinds) : painter;
}

template <class Visit>
void ForRenderersOn(const GameObject& object, ComponentKinds& kinds, Visit visit) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (!kinds.Of(component).IsRenderer) continue;
        auto& renderer = static_cast<Renderer&>(component);
        // A renderer that draws its children, such as an inner canvas, is skipped because the walk
        // reaches those children itself. Drawing it too would show them twice.
        if (renderer.IsActiveAndEnabled() && !renderer.DrawsChildren()) visit(renderer);
    }
}

/// Keeps `parts` in the order of drawing.
void CollectParts(const GameObject& object, std::vector<Renderer*>& parts, ComponentKinds& kinds) {
    const auto place = [](const Renderer* part) {
        // Z is negated so that among equal layers and orders a larger Z is drawn earlier and ends
        // up behind.
        return std::tuple(part->SortingLayer().Rank, part->SortingOrder(), -part->Object().Z());
    };
    ForRenderersOn(object, kinds, [&](Renderer& part) {
        // The upper bound puts a part after its equals, so parts of the same place keep hierarchy
        // order.
        parts.insert(std::ranges::upper_bound(parts, place(&part), {}, place), &part);
    });
    for (int i = 0; i < object.ChildCount(); ++i) CollectParts(object.Child(i), parts, kinds);
}

}  // namespace

// Asks the parents first, so the object's own canvas counts only when there is none above it.
Ref<Canvas> Canvas::Of(const GameObject& object) {
    const Ref<Canvas> above = object.Parent() ? Of(*object.Parent()) : nullptr;
    return above ? above : object.GetComponent<Canvas>();
}

// The smaller ratio wins so that the reference size fits on both axes: a display of 1920 by 1440
// gives 1.5 and 2, so 1.5.
float Canvas::ScreenScale() {
    const Vec2 ratio = Display().Size() / ReferenceSize;
    return std::min(ratio.X, ratio.Y);
}

void Canvas::Describe(Fields& fields) {
    Sorted::Describe(fields);
    fields.Optional("space", _space);
}

// The table grows to the class's number on demand. The reference points into it and may dangle
// after a call for another class, so callers copy the kind or read it at once.
const ComponentKinds::Kind& ComponentKinds::Of(const Component& component) {
    const std::size_t number = component.Class().Number;
    if (number >= _kinds.size()) _kinds.resize(number + 1);
    Known& known = _kinds[number];
    if (!known.IsKnown) {
        known = {true,
                 {.IsCanvas = dynamic_cast<const Canvas*>(&component) != nullptr,
                  .IsFilter = dynamic_cast<const CanvasFilter*>(&component) != nullptr,
                  .IsRenderer = dynamic_cast<const Renderer*>(&component) != nullptr,
                  .IsSortingGroup = dynamic_cast<const SortingGroup*>(&component) != nullptr}};
    }
    return known.Kind;
}

void Canvas::Draw(const Painter& world) { DrawTree(Object(), ThroughFiltersAbove(Object(), world, _kinds)); }

void Canvas::DrawTree(const GameObject& object, const Painter& outer) {
    if (!object.IsActive() || object.LocalScale() == Vec2{}) return;
    const Node node = NodeOf(object, outer, _kinds);
    const Painter& painter = node.Painter;
    if (painter.IsClear()) return;

    const auto draw = [&painter](Renderer& renderer) { Guarded(renderer, [&] { renderer.Draw(painter); }); };
    if (node.Group != nullptr && node.Group->IsEnabled()) {
        // The list is kept between draws to reuse its memory, but its pointers are good only until
        // this draw ends. The parts all get the group's painter; filters on objects below it are
        // not asked.
        _groupParts.clear();
        CollectParts(object, _groupParts, _kinds);
        for (Renderer* part : _groupParts) draw(*part);
    } else {
        if (node.HasRenderers) ForRenderersOn(object, _kinds, draw);
        for (int i = 0; i < object.ChildCount(); ++i) DrawTree(object.Child(i), painter);
    }
}

Vec2 Canvas::ScreenToWorld(Vec2 screenPoint) const {
    return IsOverlay() || !Camera::Main() ? screenPoint : Camera::Main()->ScreenToWorld(screenPoint);
}

Vec2 Canvas::WorldToScreen(Vec2 worldPoint) const {
    return IsOverlay() || !Camera::Main() ? worldPoint : Camera::Main()->WorldToScreen(worldPoint);
}

void Canvas::OnCreate() {
    // Must come before `CoverScreen`, which uses `_rect` without a check.
    _rect = RectTransform::Of(Object());
    if (CoversScreen()) CoverScreen();
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    if (!CoversScreen()) return;
    CoverScreen();
    Ui().ScreenCanvases.Join(*this, _screenSeat);
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    // Also runs for a canvas that never joined, such as an inner or a world one.
    Ui().ScreenCanvases.Leave(_screenSeat);
}

bool Canvas::CoversScreen() const { return IsOverlay() && Of(Object()).Get() == this; }

void Canvas::CoverScreen() {
    const Pose parent = Object().Parent() ? Object().Parent()->WorldPose() : Pose();
    // The scale is divided by the parent's below, so a parent flattened to zero leaves the canvas
    // as it was.
    if (parent.Scale.X == 0 || parent.Scale.Y == 0) return;

    const float scale = ScreenScale();
    // At 1920 by 1440 the scale is 1.5 and the size 1280 by 960 units: the axis with room to spare
    // gets more units.
    const Vec2 size = Display().Size() / scale;
    // Cancels the parent's scale, so that one unit spans `scale` pixels wherever the canvas hangs.
    Object().SetLocalScale(Vec2{scale, scale} / parent.Scale);
    // Takes the screen point under the pivot into the parent's space, then steps back by the
    // pivot's share of the size to reach the corner.
    _rect->Occupy(parent.InversePoint(Display().Bounds().At(_rect->Pivot())) - size * _rect->Pivot(), size);
    Object().SetAngle(0);
}

}  // namespace tarvelo::engine
