#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/content/config.h"
#include "sandbox/characters/puppet/joint_limits.h"
#include "sandbox/items/seats/character_seat.h"

namespace tarvelo::engine {
class Animator;
class Tween;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class Passage;
class VehicleTriggerHolder;

/// A joint of the seat, and the part of the body that it holds. It must start switched off.
struct JointConfig {
    engine::Ref<engine::Joint> Joint;
    sandbox::CharacterBoneType CharacterBoneType = CharacterBoneType::BodyDown;

    void Describe(engine::Fields& fields);
};

/// A seat that ties its occupant to itself, once that has had the time to sit down.
class StrappedSeat : public CharacterSeat {
public:
    void Describe(engine::Fields& fields) override;

    void PlaceCharacter(BaseCharacter& character, PuppetMaster2D& puppet, float duration) override;
    void RemoveCharacter(float duration) override;

private:
    void Connect(PuppetMaster2D& puppet) const;
    void Disconnect() const;

    std::vector<JointConfig> _jointConfigs;
    engine::Config<JointLimits> _jointLimits;
    engine::Ref<Passage> _passage;
    engine::Ref<engine::Tween> _tween;
};

class ChairSeatPlace : public StrappedSeat {
public:
    SeatKind Kind() const override { return SeatKind::Chair; }
};

/// A seat in a vehicle. Its door, if it has one, stands open while someone gets in or out.
class VehicleSeatPlace : public StrappedSeat {
public:
    void Describe(engine::Fields& fields) override;

    SeatKind Kind() const override { return SeatKind::Vehicle; }
    bool DriverSeat() const override { return _driverSeat; }

    void PlaceCharacter(BaseCharacter& character, PuppetMaster2D& puppet, float duration) override;
    void RemoveCharacter(float duration) override;

private:
    struct DoorSwing {
        std::string Clip;
        engine::AudioClip Sound;

        void Describe(engine::Fields& fields);
    };

    void OpenDoorFor(float seconds);
    void Swing(const DoorSwing& swing) const;

    bool _driverSeat = false;
    engine::Ref<VehicleTriggerHolder> _vehicleTriggerHolder;
    engine::Ref<engine::Animator> _animation;  // of the door, which has an audio source beside it
    DoorSwing _open;
    DoorSwing _close;
    engine::Ref<engine::Tween> _closing;
};

}  // namespace tarvelo::sandbox
