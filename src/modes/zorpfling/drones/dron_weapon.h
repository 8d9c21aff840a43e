#pragma once

#include <functional>

#include "engine/core/component.h"

namespace tarvelo::zorpfling {

class IZorpRagdollMovement;

/// What a drone does when the player taps while it flies.
class IDronWeapon {
public:
    virtual ~IDronWeapon() = default;

    /// `onDone` closes the window for taps.
    virtual void Construct(IZorpRagdollMovement& movement, std::function<void()> onDone) = 0;
    virtual void OnClicked() = 0;
    virtual void PlayCameraShake() = 0;
};

/// The weapon of a drone, on its template.
class DronWeapon : public engine::Component, public IDronWeapon {
public:
    void Describe(engine::Fields& fields) override;

    void PlayCameraShake() final;
    void Construct(IZorpRagdollMovement& movement, std::function<void()> onDone) override;
    void OnClicked() override {}

protected:
    /// The drone's visible body.
    engine::Ref<engine::GameObject> Model;
    IZorpRagdollMovement* Movement = nullptr;  // the drone's, which outlives its weapon
    std::function<void()> OnDone;
};

}  // namespace tarvelo::zorpfling
