#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace tarvelo::engine {

class RectTransform;

enum class CanvasSpace { Screen, World };

/// What drawing a canvas asks of each component, found out once for each class.
class ComponentKinds {
public:
    struct Kind {
        bool IsCanvas = false;
        bool IsFilter = false;
        bool IsRenderer = false;
        bool IsSortingGroup = false;
    };

    const Kind& Of(const Component& component);

private:
    struct Known {
        bool IsKnown = false;
        engine::ComponentKinds::Kind Kind;
    };

    std::vector<Known> _kinds;  // by the class's number
};

/// Draws every renderer under it in hierarchy order, and lets its graphics be touched.
/// The parts of a `SortingGroup`, such as a skeleton, keep their own order among themselves.
///
/// With `space: Screen` it covers the screen and is at least 1280 by 720 units, and the world position of its objects
/// is in screen pixels. A higher `order` is nearer, and kept canvases are nearest.
/// With `space: World` it sorts like a sprite; `scale: 0.01` makes its units those of the screen's templates.
/// A canvas inside another is only a part of that one. A disabled canvas hides all under it.
class Canvas : public Renderer {
public:
    static constexpr Vec2 ReferenceSize{1280, 720};

    /// The outermost one on or above the object.
    static Ref<Canvas> Of(const GameObject& object);

    /// Screen pixels to one unit of a screen canvas.
    static float ScreenScale();

    void Describe(Fields& fields) override;
    void Draw(const Painter& world) override;
    bool DrawsChildren() const override { return true; }
    bool IsOverlay() const override { return _space == CanvasSpace::Screen; }

    /// Between the screen and the world positions of its objects.
    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;

private:
    friend class UiSystem;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void DrawTree(const GameObject& object, const Painter& outer);
    bool CoversScreen() const;
    void CoverScreen();

    CanvasSpace _space = CanvasSpace::Screen;
    Ref<RectTransform> _rect;
    RosterSeat _screenSeat;
    std::vector<Renderer*> _groupParts;  // only during a draw
    ComponentKinds _kinds;
};

}  // namespace tarvelo::engine
