/*
 * Chooses an obstacle's sound from its shape or explosive type and plays it through the shared
 * service. Rolling is the one looped sound, so it needs a matching stop, which `OnDisable` also
 * supplies.
 */
#include "modes/pellix/sound/hittable_audio_facade.h"

namespace tarvelo::pellix {

using namespace engine;

using enum PellixSoundType;

namespace {

bool IsStone(RollingShapeType shape) { return shape == RollingShapeType::Stone; }

// Both the start and the stop of a roll go through this choice, so they name the same sound. Any
// shape other than stone gets the wheel's: `Cylinder` gives `WheelRoll`.
PellixSoundType RollOf(RollingShapeType shape) { return IsStone(shape) ? StoneSpin : WheelRoll; }

}  // namespace

void HittableAudioFacade::HitPlay(RollingShapeType shape) const {
    _service->PlaySound(IsStone(shape) ? StoneShot : WheelShot);
}

void HittableAudioFacade::CollisionPlay(RollingShapeType shape) const {
    _service->PlaySound(IsStone(shape) ? StoneFall : WheelCollide);
}

void HittableAudioFacade::RollLoopPlay(RollingShapeType shape) const { _service->PlaySoundLooped(RollOf(shape)); }

void HittableAudioFacade::RollLoopStop(RollingShapeType shape) const { _service->StopSound(RollOf(shape)); }

void HittableAudioFacade::PlayExplosion(ExplosiveType explosive) const {
    switch (explosive) {
        case ExplosiveType::Barrel:
            return _service->PlaySound(BarrelExp);
        case ExplosiveType::Dynamite:
            return _service->PlaySound(DynamiteBoxExp);
        case ExplosiveType::BigDynamite:
            return _service->PlaySound(DynamiteCrateExp);
        case ExplosiveType::Fireworks:
            return _service->PlaySound(FireworksExp);
    }
}

void HittableAudioFacade::OnDisable() {
    // The facade can be disabled before it has been given a service.
    if (!_service) return;
    // No record is kept of which roll is playing, so both are stopped.
    RollLoopStop(RollingShapeType::Stone);
    RollLoopStop(RollingShapeType::Cylinder);
}

}  // namespace tarvelo::pellix
