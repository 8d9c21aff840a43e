#pragma once

#include <vector>

#include "engine/core/roster.h"
#include "engine/ui/pointer_router.h"

namespace tarvelo::engine {

class Canvas;
class Graphic;
class Layout;

/// The interface as a whole: what lies under a point, and its two places in the frame.
class UiSystem {
public:
    /// The objects of all graphics that block a ray at that point, the nearest first.
    std::vector<Ref<GameObject>> RayCast(Vec2 screenPoint);

    /// The first of them, without allocating. Empty when the point is not over the interface.
    Ref<GameObject> TopHit(Vec2 screenPoint);

    /// Fits the canvases to the screen and refreshes the layouts. The engine does so before it draws.
    void LayOut();

    // The rest is for the engine.

    PointerRouter Pointers;
    Roster<Canvas> ScreenCanvases;
    Roster<Graphic> Graphics;
    Roster<Layout> Layouts;

private:
    struct Hit {
        GameObject* Object;
        const Canvas* On;
    };

    void CollectHits(Vec2 screenPoint);
    static bool IsNearer(const Hit& a, const Hit& b);

    std::vector<Hit> _hits;
};

UiSystem& Ui();

}  // namespace tarvelo::engine
