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
    StartCoroutine(Shocking());
}

Routine ElectroChair::Shocking() {
    // At once, and then at each interval for as long as the button is held and its victim lives.
    while (IsDamageOn() && CurrentCharacter() && !CurrentCharacter()->IsDead()) {
        CurrentCharacter()->TakeElectroDamaged(DamageType::ElectroChair, _damage);
        co_await Seconds(_speed);
    }
}

void ElectroChair::OnDamageOff() {
    _litghtings->Stop();
    _hum->Stop();
    // The button is up by now, so the shocks end at their next turn.
    if (const Ref<Character> character = CurrentCharacter()) character->StopAnyDamage(DamageType::ElectroChair);
}

}  // namespace tarvelo::sandbox
