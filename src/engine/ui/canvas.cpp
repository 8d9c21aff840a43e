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

Painter ThroughFiltersOn(const GameObject& object, Painter painter) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        if (!component.IsEnabled()) {
            if (dynamic_cast<const Canvas*>(&component) != nullptr) painter = painter.Faded(0);
        } else if (const auto* filter = dynamic_cast<const CanvasFilter*>(&component)) {
            painter = filter->Filtered(painter);
        }
    }
    return painter;
}

Painter ThroughFiltersAbove(const GameObject& object, const Painter& painter) {
    const Ref<GameObject> parent = object.Parent();
    return parent ? ThroughFiltersOn(*parent, ThroughFiltersAbove(*parent, painter)) : painter;
}

template <class Visit>
void ForRenderersOn(const GameObject& object, Visit visit) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        auto* renderer = dynamic_cast<Renderer*>(&object.ComponentAt(i));
        if (renderer != nullptr && renderer->IsActiveAndEnabled() && !renderer->DrawsChildren()) visit(*renderer);
    }
}

/// Keeps `parts` in the order of drawing.
void CollectParts(const GameObject& object, std::vector<Renderer*>& parts) {
    const auto place = [](const Renderer* part) {
        return std::tuple(part->SortingLayer().Rank, part->SortingOrder(), -part->Object().Z());
    };
    ForRenderersOn(
        object, [&](Renderer& part) { parts.insert(std::ranges::upper_bound(parts, place(&part), {}, place), &part); });
    for (int i = 0; i < object.ChildCount(); ++i) CollectParts(object.Child(i), parts);
}

}  // namespace

Ref<Canvas> Canvas::Of(const GameObject& object) {
    const Ref<Canvas> above = object.Parent() ? Of(*object.Parent()) : nullptr;
    return above ? above : object.GetComponent<Canvas>();
}

float Canvas::ScreenScale() {
    const Vec2 ratio = Display().Size() / ReferenceSize;
    return std::min(ratio.X, ratio.Y);
}

void Canvas::Describe(Fields& fields) {
    Sorted::Describe(fields);
    fields.Optional("space", _space);
}

void Canvas::Draw(const Painter& world) { DrawTree(Object(), ThroughFiltersAbove(Object(), world)); }

void Canvas::DrawTree(const GameObject& object, const Painter& outer) {
    if (!object.IsActive() || object.LocalScale() == Vec2{}) return;
    const Painter painter = ThroughFiltersOn(object, outer);
    if (painter.IsClear()) return;

    const auto draw = [&painter](Renderer& renderer) { Guarded(renderer, [&] { renderer.Draw(painter); }); };
    if (const auto group = object.GetComponent<SortingGroup>(); group && group->IsEnabled()) {
        _groupParts.clear();
        CollectParts(object, _groupParts);
        for (Renderer* part : _groupParts) draw(*part);
    } else {
        ForRenderersOn(object, draw);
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
    Ui().ScreenCanvases.Leave(_screenSeat);
}

bool Canvas::CoversScreen() const { return IsOverlay() && Of(Object()).Get() == this; }

void Canvas::CoverScreen() {
    const Pose parent = Object().Parent() ? Object().Parent()->WorldPose() : Pose();
    if (parent.Scale.X == 0 || parent.Scale.Y == 0) return;

    const float scale = ScreenScale();
    const Vec2 size = Display().Size() / scale;
    Object().SetLocalScale(Vec2{scale, scale} / parent.Scale);
    _rect->Occupy(parent.InversePoint(Display().Bounds().At(_rect->Pivot())) - size * _rect->Pivot(), size);
    Object().SetAngle(0);
}

}  // namespace tarvelo::engine
