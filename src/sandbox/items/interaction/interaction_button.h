#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {
class Tween;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class BaseButton;

/// A button in the world, which is hidden until something offers it, pops in, and pulses while it waits.
/// It goes beside a `BaseButton`; content starts from sandbox/items/interaction/button.
class InteractionButton : public engine::Component {
public:
    virtual void Show();
    virtual void Hide();

protected:
    /// Runs once, and leaves the button hidden.
    virtual void Init();

    /// Only between `Show` and `Hide`: a button that is shrinking away no longer acts.
    virtual void OnClick() {}

    bool IsAble() const { return _able; }

private:
    static constexpr float _animationDuration = 0.3F;
    static constexpr float _scaleAnimationDuration = 0.6F;
    static constexpr float _scaleAnimationDelta = 1.15F;

    void OnStart() override;

    void ScaleAnimation();
    void StopAnimations();

    engine::Ref<BaseButton> _baseButton;
    engine::Vec2 _originScale{1, 1};
    bool _able = false;
    engine::Ref<engine::Tween> _showTween;
    engine::Ref<engine::Tween> _hideTween;
    engine::Ref<engine::Tween> _scaleAnimation;
};

}  // namespace tarvelo::sandbox
