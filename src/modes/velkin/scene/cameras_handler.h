/*
 * Puts connecting and disconnecting the player camera behind a small interface, so level code can
 * use it without knowing the component or the camera type.
 */
#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {
class VirtualCamera;
}

namespace tarvelo::velkin {

class IPlayerCameraHandler {
public:
    virtual ~IPlayerCameraHandler() = default;
    virtual void ConnectPlayerCamera(engine::Ref<engine::GameObject> playerTransform) = 0;
    virtual void DisconnectPlayerCamera() = 0;
};

/// The camera that follows the runner, and stays where it is once let go.
class CamerasHandler : public engine::Component, public IPlayerCameraHandler {
public:
    void Describe(engine::Fields& fields) override;

    void Initialize(engine::Ref<engine::GameObject> target) { ConnectPlayerCamera(target); }
    void ConnectPlayerCamera(engine::Ref<engine::GameObject> playerTransform) override;
    void DisconnectPlayerCamera() override;
    // Hands out the camera itself, so a caller can change its target without the two calls above,
    // as the composite root does when the runner spawns.
    engine::Ref<engine::VirtualCamera> PlayerCamera() const { return _playerCamera; }

private:
    engine::Ref<engine::VirtualCamera> _playerCamera;
};

}  // namespace tarvelo::velkin
