#pragma once

#include "engine/audio/audio_clip.h"
#include "sandbox/core/draggable.h"
#include "sandbox/items/machines/machine.h"

namespace tarvelo::engine {
class AudioSource;
class Tween;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class PressDamager;

/// Lowers its plate while its button is held, and crushes what is under it on arrival. That happens once for each
/// victim; the plate then goes back up.
class HydraulicPress : public StandingMachine, public ISpawnBlocker {
public:
    void Describe(engine::Fields& fields) override;
    void SeatCharacter(Character& character, CharacterSeat& seat) override;

private:
    void Init() override;
    void OnSeated() override;
    void OnDamageOn() override;
    void OnDamageOff() override;
    void OnRemoveCharacter() override;

    engine::Routine LowerPlate();
    float DistanceLeft() const;
    void Crush();
    void PistonUpMoving();
    void SetLayer(int layer) const;

    engine::Ref<PressDamager> _damager;
    engine::Ref<engine::GameObject> _upperPlate;
    engine::Ref<engine::GameObject> _pistonTargetPoint;
    std::vector<engine::Ref<engine::GameObject>> _solidParts;  // hard while it is in use, and props otherwise
    engine::Ref<engine::AudioSource> _motor;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClip _crushSound;
    engine::AudioClip _releaseSound;
    float _speed = 0.3F;  // times the fixed step, in each frame

    // Squared. The damager comes on at the first, and the plate slows down at the second.
    float _damageDistance = 2;
    float _finishDamageDistance = 1;

    engine::Vec2 _defaultPosition;
    engine::Ref<engine::Coroutine> _lowering;
    engine::Ref<engine::Tween> _rising;
};

}  // namespace tarvelo::sandbox
