#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tarvelo::engine {
class Camera;
class Fields;
class VirtualCamera;
}  // namespace tarvelo::engine

namespace tarvelo::shell {

class IRayCaster;

/// Where the centre of a panned camera may go, and the least and the most of half its height.
struct CameraBounds {
    float NearZoomLimit = 1;
    float FarZoomLimit = 5;
    float Left = -9.38F;
    float Right = 9.48F;
    float Top = 5.47F;
    float Bottom = -5.5F;

    void Describe(engine::Fields& fields);
    engine::Vec2 Clamp(engine::Vec2 point) const { return Min(Max(point, {Left, Bottom}), {Right, Top}); }
};

class IScrollRoot {
public:
    virtual ~IScrollRoot() = default;

    virtual void OnEndedClick(engine::Vec2 position) = 0;
    virtual void OnMoving(engine::Vec2 delta) = 0;
    virtual void OnStartedClick(engine::Vec2 position) = 0;
    virtual void OnZooming(float delta) = 0;
    virtual void Tick() = 0;
};

/// Pans and zooms the action camera inside its bounds, and lets it glide on for a moment after a release.
class ScrollRoot : public IScrollRoot {
public:
    ScrollRoot(engine::Ref<engine::Camera> camera, engine::Ref<engine::VirtualCamera> actionCamera,
               const CameraBounds& bounds, engine::Ref<IRayCaster> rayCaster);

    void SetActive(bool isActive) { _isActive = isActive; }

    void OnEndedClick(engine::Vec2 position) override;
    void OnMoving(engine::Vec2 delta) override;
    void OnStartedClick(engine::Vec2 position) override;
    void OnZooming(float delta) override;
    void Tick() override;

private:
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::VirtualCamera> _actionCamera;
    CameraBounds _cameraBounds;
    engine::Ref<IRayCaster> _rayCaster;
    engine::Vec2 _nextPosition;  // where a glide would head
    float _currentZoom;
    float _speed = 0;  // seconds of gliding left
    bool _isActive = true;
    bool _isMoving = false;  // a press is in progress
    bool _canMove = false;   // the press may be moving what it landed on, and so does not pan
};

}  // namespace tarvelo::shell
