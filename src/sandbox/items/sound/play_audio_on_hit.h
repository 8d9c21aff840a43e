#pragma once

#include "engine/content/config.h"
#include "engine/core/component.h"

namespace tarvelo::engine {
class AudioSource;
}

namespace tarvelo::sandbox {

struct DependentSoundConfig;

/// Makes impacts sound: the harder, the louder, and the gentlest not at all.
class PlayAudioOnHit : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Config<DependentSoundConfig> _dependentSoundConfig;
    engine::Ref<engine::AudioSource> _audioSource;
    double _lastPlayTime = 0;
};

}  // namespace tarvelo::sandbox
