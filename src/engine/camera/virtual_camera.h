#pragma once

#include <optional>
#include <vector>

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

/// Sits at the weighted middle of its members, which a camera that follows it keeps wholly in view, each with the
/// room of its radius. In content: `members: [{target: ..., weight: 1, radius: 2}]`.
class CameraTargetGroup : public Component {
public:
    struct Member {
        Ref<GameObject> Target;
        float Weight = 1;
        float Radius = 1;
        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void AddMember(Ref<GameObject> target, float weight, float radius);
    const std::vector<Member>& Members() const { return _members; }
    /// Around every member and its radius; empty without one.
    std::optional<Rect> Bounds() const;
    /// Moves to the middle now. The director asks before it frames the group.
    void Gather();

private:
    std::vector<Member> _members;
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
    /// The director blends to the camera with the highest; a change at run time blends over the new camera's
    /// `blendTime` (in content), seconds of game time.
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    float BlendTime() const { return _blendTime; }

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
    float _blendTime = 0;
    Ref<GameObject> _target;

    std::optional<Vec2> _lastTargetPosition;
    double _noisePhase = 0;
    bool _hasShown = false;
    RosterSeat _seat;
};

}  // namespace tarvelo::engine
