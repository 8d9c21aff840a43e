#pragma once

#include <optional>

#include "engine/core/component.h"

namespace tarvelo::engine {

/// Where on the screen a virtual camera keeps what it follows, and how tightly.
struct CameraFraming {
    Vec2 Screen{0.5F, 0.5F};  // fractions, from the bottom left
    Vec2 DeadZone;            // the size of the box there in which the target moves freely, in fractions too
    Vec2 Damping{1, 1};       // seconds of game time in which it closes nearly all of a gap
    Vec2 Offset;              // from the target to the point that is framed, in world units

    void Describe(Fields& fields);
};

/// Shakes the picture and leaves the virtual camera's object in its place. It is still while `Amplitude` is 0.
struct CameraNoise {
    float Amplitude = 0;
    float Frequency = 0;
    float Reach = 0.3F;  // world units, at amplitude 1
    float Rate = 30;     // swings a second, at frequency 1

    void Describe(Fields& fields);
};

/// What a virtual camera would have the main camera show.
struct CameraShot {
    Vec2 Centre;
    float Size;
};

/// Steers the main camera, which is on another object. With a target its object moves to frame that;
/// without one it stays wherever it is put.
class VirtualCamera : public Component {
public:
    CameraFraming Framing;
    CameraNoise Noise;

    void Describe(Fields& fields) override;

    /// Half the height of the view, in world units.
    float Size() const { return _size; }
    void SetSize(float size) { _size = size; }

    Ref<GameObject> Target() const { return _target; }

    /// Glides there, unless it has shown nothing yet. An empty target ends the following.
    void Follow(Ref<GameObject> target);

private:
    friend class CameraDirector;

    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    void ChaseTarget(float seconds);
    CameraShot Shot() const;

    float _size = 5;
    int _priority = 0;
    Ref<GameObject> _target;

    std::optional<Vec2> _lastTargetPosition;
    double _noisePhase = 0;
    bool _hasShown = false;
    RosterSeat _seat;
};

}  // namespace tarvelo::engine
