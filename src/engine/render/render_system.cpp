/*
 * Builds the frame's draw list from the enabled renderers. `Draw` enlists each with a sort key
 * made of its groups' places and its own, sorts the entries and lets their renderers draw in that
 * order, in world or screen space. The groups above a renderer are looked up once and kept until
 * `Regroup` marks them stale, and last frame's places give the sort its start. The list is reused,
 * so the next `Draw` overwrites what the last one returned.
 */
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
    // Emptied each frame, as a group's place may have changed since.
    _lastGroups = {};
    Renderers.ForEach([this](Renderer& renderer) { Enlist(renderer); });
    SortEntries();

    const Ref<Camera> camera = Camera::Main();
    // Set before the painter is made, because its constructor takes its first clip from
    // `ScreenSize`.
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

bool RenderSystem::Entry::operator<(const Entry& other) const {
    // `Arrival` is different for every entry, so no two are equal and ties fall in the order of
    // enlisting.
    return std::tie(When, Places, Arrival) < std::tie(other.When, other.Places, other.Arrival);
}

void RenderSystem::SortEntries() {
    // Renderers mostly keep their places from one frame to the next. Each starts where it was, newcomers last, and an
    // insertion sort mends the order. The order is total, so it comes out the same as from any other sort.
    std::ranges::fill(_lastPlaces, Renderer::NoPlace);
    _newcomers.clear();
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        // If A, B and C had places 0, 1 and 2, B is gone and D is new, `_lastPlaces` holds A, a
        // gap and C, and D is a newcomer: the sort starts from A, C, D.
        const std::size_t place = _entries[i].Target->_lastPlace;
        // A renderer that was not drawn last frame may claim a place that another had.
        if (place < _lastPlaces.size() && _lastPlaces[place] == Renderer::NoPlace) {
            _lastPlaces[place] = i;
        } else {
            _newcomers.push_back(i);
        }
    }
    _sorted.clear();
    for (const std::size_t entry : _lastPlaces) {
        if (entry != Renderer::NoPlace) _sorted.push_back(_entries[entry]);
    }
    for (const std::size_t entry : _newcomers) _sorted.push_back(_entries[entry]);

    // Past a few moves for each renderer, as after a scene's load, a full sort is quicker.
    std::size_t movesLeft = 4 * _sorted.size() + 64;
    for (auto next = _sorted.begin(); next != _sorted.end() && movesLeft > 0; ++next) {
        auto at = next;
        if (at == _sorted.begin() || !(*at < *std::prev(at))) continue;
        // Held aside while others move up. It is put back even when the moves run out halfway, so
        // the full sort still finds every entry.
        const Entry moving = *at;
        for (; at != _sorted.begin() && moving < *std::prev(at) && movesLeft > 0; --at, --movesLeft) {
            *at = *std::prev(at);
        }
        *at = moving;
    }
    if (movesLeft == 0) std::sort(_sorted.begin(), _sorted.end());

    _entries.swap(_sorted);
    // The size is what counts for the next frame, the number of places that can be claimed; the
    // contents are filled anew.
    _lastPlaces.resize(_entries.size());
    for (std::size_t place = 0; place < _entries.size(); ++place) _entries[place].Target->_lastPlace = place;
}

void RenderSystem::Regroup(const GameObject& object) {
    // Only marks them: the search waits until the renderer is next enlisted, so several changes in
    // a frame cost one search.
    for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) renderer->_knowsItsGroups = false;
}

void RenderSystem::Enlist(Renderer& renderer) {
    if (!renderer._knowsItsGroups) FindGroups(renderer);
    if (renderer._isDrawnByParent) return;

    // The number of entries so far serves as `Arrival`.
    Entry entry{Pass::World, {}, _entries.size(), &renderer};
    if (renderer.IsOverlay()) entry.When = Objects().IsKept(renderer.Object()) ? Pass::KeptOverlay : Pass::Overlay;

    std::size_t depth = 0;
    // Places go from the outermost group inwards, with the renderer's own after them. A part with
    // order 50 in a group of order 0 therefore still comes before a renderer of order 1 outside it
    // on the same layer, and nothing gets between the parts of a group.
    for (const Ref<SortingGroup>& group : renderer._groups) {
        if (!group) continue;
        // The parts of a group mostly come one after another.
        GroupPlace& last = _lastGroups[depth];
        // Twenty parts in a row of one group work out its place once.
        if (group.Get() != last.Group) last = {group.Get(), PlaceOf(*group)};
        entry.Places[depth++] = last.Place;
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
            const Kind kind = KindOf(component);
            if (kind == Kind::Group && component.IsEnabled()) {
                // The walk goes upwards, so each group found is further out and goes to the front.
                // With more groups than the array holds, the innermost falls off the end.
                std::shift_right(renderer._groups.begin(), renderer._groups.end(), 1);
                renderer._groups.front() = static_cast<SortingGroup&>(component);
            } else if (kind == Kind::Renderer && &component != &renderer) {
                // One such renderer on the object itself or anywhere above is enough, and `Enlist`
                // then leaves this one out.
                renderer._isDrawnByParent |= static_cast<Renderer&>(component).DrawsChildren();
            }
        }
    }
}

RenderSystem::Kind RenderSystem::KindOf(const Component& component) {
    const std::size_t number = component.Class().Number;
    // Resized before the reference below is taken, which growing the vector would leave dangling.
    if (number >= _kinds.size()) _kinds.resize(number + 1, Kind::Unknown);
    Kind& kind = _kinds[number];
    if (kind == Kind::Unknown) {
        // The casts run once for each class, and later components of that class find the answer by
        // its number. A class that was both would count as a group.
        kind = dynamic_cast<const SortingGroup*>(&component) != nullptr ? Kind::Group
               : dynamic_cast<const Renderer*>(&component) != nullptr   ? Kind::Renderer
                                                                        : Kind::Other;
    }
    return kind;
}

RenderSystem::Place RenderSystem::PlaceOf(const Sorted& sorted) {
    // Z is negated, so a greater one gives a smaller value: 10 becomes -10, which is below the -2
    // of an object at 2.
    return {sorted.SortingLayer().Rank, sorted.SortingOrder(), -sorted.Object().Z(), sorted.Object().Id()};
}

}  // namespace tarvelo::engine
