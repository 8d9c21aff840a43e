#pragma once

#include "engine/content/config.h"
#include "engine/core/component.h"

namespace tarvelo::engine {
class RigidBody;
class VirtualCamera;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class IMapScroller;
class IScroll;
}  // namespace tarvelo::shell

namespace tarvelo::sandbox {

/// How the camera follows: one for going on foot, and one for each vehicle.
struct CameraConfig {
    bool AutoZoom = false;
    float DampingX = 1;
    engine::Vec2 VelocityToZoom{0, 20};    // the range of speeds over which it zooms out
    engine::Vec2 OrthographicSize{5, 10};  // the lens at rest and at the highest of them
    float ZoomSpeed = 2;                   // per second

    void Describe(engine::Fields& fields);
};

/// Follows what the player steers, looks ahead of it, and zooms out with its speed.
/// While it follows nothing, the player pans the map.
class CameraController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(shell::IScroll& scroll);

    /// The zoom watches `targetBody`, or without one the body of what is followed.
    void SetUpCameraConfig(engine::Config<CameraConfig> config, engine::Ref<engine::RigidBody> targetBody = nullptr);
    void SetUpDefaultConfig() { SetUpCameraConfig(_defaultConfig); }

    void SetPosition(engine::Vec2 position);

    /// Shows all of that area, and as little else as the shape of the screen allows.
    void Frame(engine::Rect area);

    void BeginFollowTarget(engine::GameObject& target);
    void StopFollowTarget();

    /// Makes room on the side that the target faces.
    void LeftOffset() { _horizontalDirection = 1; }
    void RightOffset() { _horizontalDirection = -1; }

    /// Switch the player's panning, except while a target is followed.
    void EnableMovement() { SetScrolling(true); }
    void DisableMovement() { SetScrolling(false); }

    void EnableService() { SetEnabled(true); }
    void DisableService() { SetEnabled(false); }

private:
    void OnUpdate() override;

    void SetScrolling(bool isOn);
    void ZoomWithSpeed(float speed);
    void SlideSideways();

    engine::Ref<engine::VirtualCamera> _virtualCamera;
    engine::Config<CameraConfig> _defaultConfig;
    float _horizontalOffsetSpeed = 3;  // screens a second
    engine::Vec2 _screenYOffset;       // the target's height on the screen, zoomed in and zoomed out
    engine::Vec2 _screenXOffset;       // how far it may slide from the middle, to the left and to the right

    engine::Config<CameraConfig> _currentCameraConfig;
    engine::Ref<engine::RigidBody> _targetBody;
    engine::Ref<shell::IMapScroller> _mapScroller;
    float _horizontalDirection = 0;
    float _horizontalOffset = 0;
    float _autoZoom = 5;
};

}  // namespace tarvelo::sandbox
