#include "sandbox/items/machines/electro_chair.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "sandbox/characters/character.h"
#include "sandbox/characters/health/damagable.h"

namespace tarvelo::sandbox {

using namespace engine;

void ElectroChair::Describe(Fields& fields) {
    StandingMachine::Describe(fields);
    fields.Required("litghtings", _litghtings);
    fields.Required("hum", _hum);
    fields.Optional("damage", _damage);
    fields.Optional("speed", _speed);
}

void ElectroChair::OnDamageOn() {
    _litghtings->Play();
    _hum->Play();
    _shocks = InvokeRepeating(0, _speed,
                              [this] { CurrentCharacter()->TakeElectroDamaged(DamageType::ElectroChair, _damage); });
}

void ElectroChair::OnDamageOff() {
    _litghtings->Stop();
    _hum->Stop();
    CancelInvoke(_shocks);
    CurrentCharacter()->StopAnyDamage(DamageType::ElectroChair);
}

}  // namespace tarvelo::sandbox
