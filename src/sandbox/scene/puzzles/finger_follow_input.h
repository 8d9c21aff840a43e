#pragma once

#include "engine/core/component.h"
#include "sandbox/characters/control/slide_input.h"

namespace tarvelo::sandbox {

/// Follows a finger anywhere but over the interface.
class FingerFollowInput : public engine::Component {
public:
    engine::Event<> InputStarted;
    engine::Event<> InputUpdated;
    engine::Event<> InputEnded;

    /// In pixels. It is taken after each event, so a listener sees where the finger was at the one before.
    engine::Vec2 FingerPosition() const { return _fingerPosition; }

private:
    void OnUpdate() override;

    void Report(const engine::Event<>& event);

    engine::Vec2 _fingerPosition;
};

/// For a puzzle that is aimed by a swipe.
class TouchSlideInput : public SlideInput {};

}  // namespace tarvelo::sandbox
