#pragma once

#include "sandbox/characters/health/damagable.h"
#include "sandbox/characters/health/damage_listener.h"

namespace tarvelo::engine {
class CarvableSprite;
class Fracturer;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class BloodEmitter;
class Character;
class DestructionPartGenerator;
class RagdollBlinker;

enum class BodyPartType { None, Head, Body, Arms, Legs };

/// Takes the hits on one body of a ragdoll. It passes a limited share of them on to the shared health, bleeds, and
/// comes off when its joint has taken enough, which kills.
class HealthPart : public DamageListener, public IDamagable {
public:
    /// For each hit that counts, while the character lives.
    engine::Event<> Damaged;

    void Describe(engine::Fields& fields) override;
    void Construct(engine::Ref<RagdollBlinker> blinker, engine::Ref<Character> character);
    void Init(engine::Ref<sandbox::HealthComponent> healthComponent) override;

    engine::Config<sandbox::DestructableData> DestructableData() const override { return _destructableData; }
    void ApplyDamage(int value, engine::GameObject& from, bool force, DamageType type, engine::Vec2 contact) override;
    void CriticalDamage(bool crit) override;

    /// Something has hurt the body: uncovers whichever layers should show by now.
    void OnDamaged() const;

private:
    void OnJointBreak(engine::Joint& /*joint*/) override { OnTornOff(); }

    bool HasFlesh() const;
    void OnSpriteModified();
    void ConfirmDamage(int value, engine::Vec2 position, DamageType type);
    void ApplyDamageToJoint(int value, DamageType type);
    void ApplyDamageToHealth(int value);
    void ShowHit(engine::Vec2 position, DamageType type) const;
    void BurstHead();
    void Shatter() const;
    void BreakJoint();
    void OnTornOff();

    BodyPartType _bodyPartType = BodyPartType::None;
    engine::Config<sandbox::DestructableData> _destructableData;

    bool _directDamage = false;   // hits reach the shared health unscaled and without a cap
    float _maxPercentDamage = 1;  // the cap, as a share of the full health
    float _damageK = 1;
    bool _critToHead = true;

    engine::Ref<engine::Joint> _joint2D;
    bool _destroyJoint = false;
    float _originalDamagePercentToBreak = 1;  // as a share of the cap
    int _addedDamageToBreak = 3;              // how many times harder cold is on the joint

    engine::Ref<BloodEmitter> _bloodEmitter;       // none on a part that takes no hits itself
    engine::Ref<engine::GameObject> _jointedPart;  // what is left spurting when a head goes
    bool _spawnBlood = true;
    bool _spawnFountain = false;

    engine::Ref<DestructionPartGenerator> _partGenerator;
    engine::Ref<engine::CarvableSprite> _destructibleSkin;
    engine::Ref<engine::CarvableSprite> _destructibleMeat;
    engine::Ref<engine::Fracturer> _fracturerSkin;
    engine::Ref<engine::Fracturer> _fracturerMeat;

    engine::Ref<RagdollBlinker> _blinker;
    engine::Ref<Character> _character;
    int _maxDamage = 0;
    int _appliedDamage = 0;
    int _maxBreakDamage = 0;
    int _appliedJointDamage = 0;

    // The hit that is waiting for its stamp.
    DamageType _currentDamageType = DamageType::None;
    int _damageValue = 0;
    engine::Vec2 _damageSource;
};

}  // namespace tarvelo::sandbox
