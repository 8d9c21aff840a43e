#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "sandbox/scene/audio/sound_type.h"

namespace tarvelo::engine {
class AudioSource;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

/// What a location wants of one channel.
struct AudioConfig {
    sandbox::SoundType SoundType = sandbox::SoundType::None;
    engine::AudioClip Clip;  // the channel's own, if empty
    bool Loop = false;
    bool PlayOnAwake = false;
    float Volume = 1;
    float Pitch = 1;

    void Describe(engine::Fields& fields);
};

/// One channel of the `AudioSystem`.
class AudioHandler : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    SoundType AudioType() const { return _audioType; }

    void Play() const;
    void Stop() const;
    void SetupDefaultClip() const;
    void SetupConfig(const AudioConfig& config) const;

private:
    SoundType _audioType = SoundType::None;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClip _defaultClip;
};

}  // namespace tarvelo::sandbox
