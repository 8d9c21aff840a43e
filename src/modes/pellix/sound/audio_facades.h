/*
 * Small facades that translate game events into sound or music types and pass them to the audio
 * service from their base. The service has to be supplied through `Construct` before anything is
 * played, since these calls use it unchecked.
 */
#pragma once

#include "modes/pellix/sound/pellix_audio.h"

namespace tarvelo::engine {
class AudioSource;
}

namespace tarvelo::pellix {

class GeneralAudioFacade : public PellixAudioFacadeBase {
public:
    void PlayMusic() const { _service->PlayMusic(PellixMusicType::MainTheme); }
};

/// A weapon that is no pistol brings a sound of its own for its shot, as `ownShot`.
class CharacterAudioFacade : public PellixAudioFacadeBase {
public:
    void Describe(engine::Fields& fields) override { fields.Optional("ownShot", _ownShot); }

    // `ownShot` is optional. When it is set, it replaces the service's shot sound and the service
    // is not used at all.
    void PlayShot() const { _ownShot ? _ownShot->Play() : _service->PlaySound(PellixSoundType::Shot); }
    void PlayPistolStart() const { _service->PlaySound(PellixSoundType::PistolStart); }

private:
    engine::Ref<engine::AudioSource> _ownShot;
};

class BulletAudioFacade : public PellixAudioFacadeBase {
public:
    void PlayReflection() const { _service->PlaySound(PellixSoundType::BulletReflection); }
    void PlayRicochet() const { _service->PlaySound(PellixSoundType::BulletRicochet); }
};

class EnemyAudioFacade : public PellixAudioFacadeBase {
public:
    void PlayEnemyShot() const { _service->PlaySound(PellixSoundType::EnemyShot); }
};

}  // namespace tarvelo::pellix
