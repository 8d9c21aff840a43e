#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <vector>

#include "engine/core/roster.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace tarvelo::engine {

class Camera;

/// Sorts the enabled renderers and has them draw: the world through the main camera, then the overlays.
class RenderSystem {
public:
    Roster<Renderer> Renderers;
    Roster<Camera> Cameras;

    const DrawList& Draw();

    /// A sorting group has come or gone on that object.
    void Regroup(const GameObject& object);

private:
    enum class Pass { World, Overlay, KeptOverlay };

    struct Place {
        int Layer = 0;
        int Order = 0;
        float Nearness = 0;
        std::uint64_t Age = 0;

        auto operator<=>(const Place&) const = default;
    };

    struct Entry {
        Pass When;
        std::array<Place, Renderer::MaxGroupDepth + 1> Places;  // of its groups, and then its own
        std::size_t Arrival;
        Renderer* Target;

        bool operator<(const Entry& other) const;
    };

    /// What finding a renderer's groups asks of a component, learnt once for each class.
    enum class Kind : std::uint8_t { Unknown, Group, Renderer, Other };

    void FindGroups(Renderer& renderer);
    Kind KindOf(const Component& component);
    static Place PlaceOf(const Sorted& sorted);
    void Enlist(Renderer& renderer);
    void SortEntries();

    struct GroupPlace {
        const SortingGroup* Group = nullptr;
        RenderSystem::Place Place;
    };

    std::vector<Kind> _kinds;  // by the class's number
    std::vector<Entry> _entries;
    std::vector<Entry> _sorted;
    std::vector<std::size_t> _newcomers;  // entries without a place of their own in the last frame
    std::array<GroupPlace, Renderer::MaxGroupDepth> _lastGroups;  // at each depth, the group last enlisted this frame
    std::vector<std::size_t> _lastPlaces;  // for each place of the last frame, the entry that had it
    DrawList _list;
};

RenderSystem& Rendering();

}  // namespace tarvelo::engine
