#pragma once

#include "modes/grimhold/scene/factory.h"

namespace tarvelo::engine {
class SpriteRenderer;
}

namespace tarvelo::grimhold {

/// A health bar that hangs over a unit.
class IBar {
public:
    virtual ~IBar() = default;
    virtual void Construct(engine::Ref<engine::GameObject> point, bool isEnabled) = 0;
    virtual void OnValueChanged(float value, float maxValue) = 0;
    virtual void OnRiseUp() = 0;
};

/// Follows its point every frame, and hides with the unit that owns the point. It hides at no health, and stops
/// following until the unit rises again.
class Bar : public Entity<HealthsBarType>, public IBar {
public:
    void Describe(engine::Fields& fields) override;

    void Construct(engine::Ref<engine::GameObject> point, bool isEnabled) override;
    void OnValueChanged(float value, float maxValue) override;
    void OnRiseUp() override;
    float Fraction() const { return _fraction; }
    bool IsShown() const { return _background->IsActiveSelf(); }

private:
    void OnLateUpdate() override;

    void ShowBackground(bool isShown);

    engine::Ref<engine::GameObject> _fill;
    engine::Ref<engine::GameObject> _background;
    engine::Ref<engine::GameObject> _point;
    float _width = 1.2F;
    float _fraction = 1;
    bool _hasPoint = false;
};

}  // namespace tarvelo::grimhold
