/*
 * Finds the graphics under a screen point, orders them by what is drawn on top, and lays out
 * canvases and layouts. RayCast and TopHit share one hit list, which CollectHits empties and
 * refills, so its raw pointers serve only the query at hand. LayOut sizes the screen canvases
 * first and then repeats the layouts until they settle.
 */
#include "engine/ui/ui_system.h"

#include <tuple>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace tarvelo::engine {
namespace {

// Each pass settles at least one level of layouts inside layouts.
constexpr int MaxLayoutPasses = 12;

// Climbs from the object to its root. A disabled canvas or an enabled filter that refuses the
// point, at any level, hides the graphic; a disabled filter has no say.
bool IsReachedByRay(const GameObject& object, Vec2 worldPoint) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        if (!component.IsEnabled()) {
            if (dynamic_cast<const Canvas*>(&component) != nullptr) return false;
        } else if (const auto* filter = dynamic_cast<const CanvasFilter*>(&component)) {
            if (!filter->AdmitsRay(worldPoint)) return false;
        }
    }
    return !object.Parent() || IsReachedByRay(*object.Parent(), worldPoint);
}

/// Rises in the order in which canvases are drawn.
auto NearnessOf(const Canvas& canvas) {
    // Compared from left to right, so an overlay with order 0 beats a world canvas with order 100.
    // A lower Z counts as nearer, and the id settles what is left.
    const GameObject& object = canvas.Object();
    return std::tuple(canvas.IsOverlay(), canvas.IsOverlay() && Objects().IsKept(object), canvas.SortingLayer().Rank,
                      canvas.SortingOrder(), -object.Z(), object.Id());
}

/// Of two objects in one tree.
bool ComesAfter(const GameObject& a, const GameObject& b) {
    // A descendant comes after its ancestor. Otherwise both sides climb until they are siblings:
    // for x under A and y under B, A and B decide by their sibling index.
    if (b.IsUnder(a)) return false;
    if (a.IsUnder(b)) return true;
    if (!b.IsUnder(*a.Parent())) return ComesAfter(*a.Parent(), b);
    if (b.Parent() != a.Parent()) return ComesAfter(a, *b.Parent());
    return a.SiblingIndex() > b.SiblingIndex();
}

}  // namespace

std::vector<Ref<GameObject>> UiSystem::RayCast(Vec2 screenPoint) {
    CollectHits(screenPoint);
    std::ranges::sort(_hits, IsNearer);

    std::vector<Ref<GameObject>> objects;
    for (const Hit& hit : _hits) objects.emplace_back(hit.Object);
    return objects;
}

Ref<GameObject> UiSystem::TopHit(Vec2 screenPoint) {
    CollectHits(screenPoint);
    return _hits.empty() ? nullptr : std::ranges::min(_hits, IsNearer).Object;
}

void UiSystem::CollectHits(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    const Vec2 worldPoint = camera ? camera->ScreenToWorld(screenPoint) : screenPoint;

    _hits.clear();
    Graphics.ForEach([&](Graphic& graphic) {
        // Trying both spaces is cheaper than finding each graphic's canvas.
        if (!graphic.BlocksRays()) return;
        const RectTransform& frame = graphic.Frame();
        if (!frame.Contains(screenPoint) && !frame.Contains(worldPoint)) return;

        const Ref<Canvas> canvas = Canvas::Of(graphic.Object());
        // Without a camera the world point is just the screen point, which means nothing to a
        // canvas in the world.
        if (!canvas || (!canvas->IsOverlay() && !camera)) return;
        const Vec2 point = canvas->IsOverlay() ? screenPoint : worldPoint;
        if (frame.Contains(point) && IsReachedByRay(graphic.Object(), point)) {
            _hits.push_back({&graphic.Object(), canvas.Get()});
        }
    });
}

bool UiSystem::IsNearer(const Hit& a, const Hit& b) {
    return a.On == b.On ? ComesAfter(*a.Object, *b.Object) : NearnessOf(*a.On) > NearnessOf(*b.On);
}

void UiSystem::LayOut() {
    ScreenCanvases.ForEach([](Canvas& canvas) { Guarded(canvas, [&] { canvas.CoverScreen(); }); });

    bool hasChanged = true;
    // The flag is cleared before each pass, so a pass that changes nothing is the last: if two
    // passes change something, a third confirms it. The cap ends layouts that keep upsetting one
    // another.
    for (int pass = 0; pass < MaxLayoutPasses && std::exchange(hasChanged, false); ++pass) {
        Layouts.ForEach([&](Layout& layout) { Guarded(layout, [&] { hasChanged |= layout.Refresh(); }); });
    }
}

}  // namespace tarvelo::engine
