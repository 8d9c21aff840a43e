#pragma once

#include "engine/core/component.h"

namespace tarvelo::sandbox {

/// Reads a swipe anywhere on the screen, in pixels.
class SlideInput : public engine::Component {
public:
    engine::Event<> OnInputStart;
    engine::Event<> OnInputUpdate;
    engine::Event<> OnInputEnd;

    /// Set here, and cleared by whoever acts on them.
    bool InputStartedBoolEvent = false;
    bool InputEndedBoolEvent = false;

    /// Of the present swipe, or of the last one.
    engine::Vec2 Direction() const { return _end - _start; }
    engine::Vec2 NormalizedDirection() const { return Direction().Normalized(); }
    bool AnyInput() const { return InputStarted() || InputInProcesss() || InputEnded(); }

protected:
    virtual bool InputStarted() const;
    virtual bool InputInProcesss() const;
    virtual bool InputEnded() const;
    virtual engine::Vec2 GetInputPosition() const;

private:
    void OnUpdate() override;

    engine::Vec2 _start;
    engine::Vec2 _end;
};

}  // namespace tarvelo::sandbox
