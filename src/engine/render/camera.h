#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/pose.h"

namespace tarvelo::engine {

/// Shows the world around its object. Of several, the one that was enabled last does.
class Camera : public Component {
public:
    /// Empty when the scene has none.
    static Ref<Camera> Main();

    void Describe(Fields& fields) override;

    /// Half the height of the view, in world units.
    float Size() const { return _size; }
    void SetSize(float size);

    Color Background() const { return _background; }

    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const { return WorldToScreen().Point(worldPoint); }
    Affine WorldToScreen() const;

    /// The upright box around what is seen.
    Rect View() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Affine ScreenToWorld() const;

    float _size = 5;
    Color _background = Color::Black();
    RosterSeat _seat;
};

}  // namespace tarvelo::engine
