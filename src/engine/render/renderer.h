#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/render/sorting.h"

namespace tarvelo::engine {

class Painter;
struct Paint;

/// Base of everything that is drawn. A subclass that overrides `Describe`, `OnEnable`, `OnDisable`
/// or `OnHierarchyChanged` calls this one's too.
class Renderer : public Sorted {
public:
    void Describe(Fields& fields) override;

    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    /// The material colour "_Color": multiplied in, and apart from `Color` so that a flash disturbs no fade.
    engine::Color Tint() const { return _tint; }
    void SetTint(engine::Color tint) { _tint = tint; }

    /// The material colour "_Black": what the picture's black becomes. White gives a full flash.
    engine::Color DarkPoint() const { return _darkPoint; }
    void SetDarkPoint(engine::Color darkPoint) { _darkPoint = darkPoint; }

    /// `world` draws in world coordinates: for the object's own, use `InOwnSpace`.
    virtual void Draw(const Painter& world) = 0;

    /// A canvas draws the renderers under it itself, and they are left out of the world's order.
    virtual bool DrawsChildren() const { return false; }

    /// An overlay is drawn over the whole world, and its world coordinates are screen pixels.
    /// Overlays on kept objects come last.
    virtual bool IsOverlay() const { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override { _knowsItsGroups = false; }

    Painter InOwnSpace(const Painter& world) const;
    Paint OwnPaint() const;

private:
    friend class RenderSystem;

    static constexpr std::size_t MaxGroupDepth = 2;

    engine::Color _color;
    engine::Color _tint;
    engine::Color _darkPoint = engine::Color::Black();
    bool _isAdditive = false;

    RosterSeat _seat;
    bool _knowsItsGroups = false;
    bool _isDrawnByParent = false;
    std::array<Ref<SortingGroup>, MaxGroupDepth> _groups;  // the outermost first
    std::size_t _lastPlace = NoPlace;                      // in the last frame's order of drawing

    static constexpr std::size_t NoPlace = -1;
};

}  // namespace tarvelo::engine
