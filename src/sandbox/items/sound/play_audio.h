#pragma once

#include "engine/content/config.h"
#include "engine/core/component.h"

namespace tarvelo::engine {
class AudioSource;
}

namespace tarvelo::sandbox {

struct SoundConfig;

/// Plays its sound when asked, but no more often than the sound's delay allows.
class PlayAudio : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void PlaySound();

private:
    engine::Config<SoundConfig> _dependentSoundConfig;
    engine::Ref<engine::AudioSource> _audioSource;
    double _lastPlayTime = 0;
};

}  // namespace tarvelo::sandbox
