#pragma once

#include <functional>
#include <vector>

#include "engine/content/config.h"
#include "sandbox/characters/character_bone.h"
#include "sandbox/characters/look_side.h"
#include "sandbox/core/state_machine.h"
#include "sandbox/core/tarvelo_entity.h"

namespace tarvelo::engine {
class AudioSource;
class SortingGroup;
class SpriteRenderer;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class IVehicle;
class PickableWeapon;
class SeatPlace;
class StaticWeapon;
class WeaponHandler;
enum class CharacterAnimationState;
struct CharacterData;

enum class CharacterType { Puppet, Solid };

/// What weapons, seats, the finger and the enemies' brains can ask of any character. It owns the bones.
class BaseCharacter : public TarveloEntity, public ICharacter {
public:
    void Describe(engine::Fields& fields) override;

    /// Raised once, after the kill reward has been paid.
    virtual engine::Event<BaseCharacter&>& OnDie() { return _onDie; }

    sandbox::CharacterType CharacterType() const { return _characterType; }
    const std::vector<engine::Ref<CharacterBone>>& Bones() const { return _bones; }
    engine::Ref<CharacterBone> FindBone(CharacterBoneType type) const;
    const std::vector<engine::Ref<engine::Collider>>& Colliders() const { return _colliders; }

    /// Goes along with the body, which the character's own object does not.
    engine::Ref<engine::GameObject> CameraFollowPoint() const { return _cameraFollowPoint; }
    bool UnderPlayerControll() const { return _underPlayerControll; }

    const CharacterData& Data() const { return *_data; }
    void SetData(engine::Config<CharacterData> data) { _data = data; }
    float SeatDownDuration() const;

    /// Empty for a character without hands.
    engine::Ref<sandbox::WeaponHandler> WeaponHandler() const { return _weaponHandler; }

    /// Gathers the bones and their sprites.
    virtual void Init();

    /// Throws out what it holds first. The weapon must be initialised.
    virtual void PickUpWeapon(PickableWeapon& weapon);
    virtual void ThrowOutWeapon();

    /// Only a vehicle's seat runs `onComplete`, once the rider is settled. `staticWeapon` may be empty.
    virtual void OnGetInSeatPlace(engine::Ref<IVehicle> vehicle, SeatPlace& seatPlace, LookSide lookSide,
                                  engine::Ref<StaticWeapon> staticWeapon, std::function<void()> onComplete);
    virtual void OnGetOutSeatPlace();

    /// Whether interaction areas offer their buttons to it now.
    virtual bool CanInteract() const { return false; }
    virtual void SetAnimationState(CharacterAnimationState /*animationState*/) {}
    virtual void RotateInDirection(float /*value*/) {}
    virtual void OnDead();

    bool OnTryBeginDrag(engine::RigidBody& /*body*/) override { return false; }
    void OnDrop() override {}

    /// A limit for a bone that the character lacks is skipped.
    void InitDefaultBoneLimits(const JointLimits& boneLimits) const;
    void SetBoneLimits(const JointLimits& boneLimits) const;
    void SetBoneDefaultLimits() const;
    void SetBonesActive(bool active) const;

protected:
    void OnHit() const;

    EqupmentStateMachine _stateMachine;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;  // every layer of every bone
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<shell::CoinsService> _coinsService;
    bool _underPlayerControll = false;
    float _rotationAbs = 0;  // the held weapon's dead zone for turning round

private:
    void SortInto(std::string_view layer) const;

    sandbox::CharacterType _characterType = CharacterType::Puppet;
    engine::Config<CharacterData> _data;
    engine::Ref<engine::GameObject> _cameraFollowPoint;
    engine::Ref<engine::SortingGroup> _sortingGroup;
    engine::Ref<sandbox::WeaponHandler> _weaponHandler;

    std::vector<engine::Ref<CharacterBone>> _bones;
    engine::Event<BaseCharacter&> _onDie;
};

}  // namespace tarvelo::sandbox
