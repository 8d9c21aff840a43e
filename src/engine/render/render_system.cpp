#include "engine/render/render_system.h"

#include <algorithm>
#include <tuple>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/painter.h"

namespace tarvelo::engine {

const DrawList& RenderSystem::Draw() {
    _entries.clear();
    Renderers.ForEach([this](Renderer& renderer) { Enlist(renderer); });
    std::ranges::sort(_entries, {},
                      [](const Entry& entry) { return std::tie(entry.When, entry.Places, entry.Arrival); });

    const Ref<Camera> camera = Camera::Main();
    _list.ScreenSize = Display().Size();
    _list.Background = camera ? camera->Background() : Color::Black();
    _list.Vertices.clear();
    _list.Batches.clear();

    const Painter screen(_list);
    const Painter world = camera ? screen.In(camera->WorldToScreen()) : screen;
    for (const Entry& entry : _entries) {
        if (entry.When == Pass::World && !camera) continue;
        Guarded(entry.Target, [&] { entry.Target->Draw(entry.When == Pass::World ? world : screen); });
    }
    return _list;
}

void RenderSystem::Regroup(const GameObject& object) {
    for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) renderer->_knowsItsGroups = false;
}

void RenderSystem::Enlist(Renderer& renderer) {
    if (!renderer._knowsItsGroups) FindGroups(renderer);
    if (renderer._isDrawnByParent) return;

    Entry entry{Pass::World, {}, _entries.size(), &renderer};
    if (renderer.IsOverlay()) entry.When = Objects().IsKept(renderer.Object()) ? Pass::KeptOverlay : Pass::Overlay;

    std::size_t depth = 0;
    for (const Ref<SortingGroup>& group : renderer._groups) {
        if (group) entry.Places[depth++] = PlaceOf(*group);
    }
    entry.Places[depth] = PlaceOf(renderer);
    _entries.push_back(entry);
}

void RenderSystem::FindGroups(Renderer& renderer) {
    renderer._knowsItsGroups = true;
    renderer._isDrawnByParent = false;
    renderer._groups = {};

    for (Ref<GameObject> object = renderer.Object(); object; object = object->Parent()) {
        for (int i = 0; i < object->ComponentCount(); ++i) {
            Component& component = object->ComponentAt(i);
            if (auto* group = dynamic_cast<SortingGroup*>(&component); group != nullptr && group->IsEnabled()) {
                std::shift_right(renderer._groups.begin(), renderer._groups.end(), 1);
                renderer._groups.front() = group;
            } else if (auto* above = dynamic_cast<Renderer*>(&component); above != nullptr && above != &renderer) {
                renderer._isDrawnByParent |= above->DrawsChildren();
            }
        }
    }
}

RenderSystem::Place RenderSystem::PlaceOf(const Sorted& sorted) {
    return {sorted.SortingLayer().Rank, sorted.SortingOrder(), -sorted.Object().Z(), sorted.Object().Id()};
}

}  // namespace tarvelo::engine
