#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::shell {

/// Plays one of its `variants` on its object's audio source, and never the same one twice in a row.
/// Its waits are in game time.
class SoundBase : public engine::Component, public IInitializable {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;

    /// Ends a looped play, but not the delayed ones that are waiting.
    void Play(float delay);

    /// Moves on to another variant each time round.
    void PlayLooped(float delay);
    virtual void Stop();

    void SetPitch(float pitch) { _audioSource->SetPitch(pitch); }
    void Mute() { _audioSource->SetMuted(true); }
    void UnMute() { _audioSource->SetMuted(false); }

private:
    void PlayNextClip(float delay = 0);
    engine::Routine PlayAfter(float delay);
    engine::Routine SwitchClips(float delay);

    std::vector<engine::AudioClip> _variants;
    int _index = 0;
    std::vector<engine::Ref<engine::Coroutine>> _waitingRoutines;
    engine::Ref<engine::Coroutine> _loopRandomRoutine;
    engine::Ref<engine::AudioSource> _audioSource;
};

/// The sound of one kind, its `type`.
template <class TSoundType>
class Sound : public SoundBase {
public:
    void Describe(engine::Fields& fields) override {
        SoundBase::Describe(fields);
        fields.Required("type", _type);
    }

    TSoundType Type() const { return _type; }

private:
    TSoundType _type{};
};

/// The music of one kind, its `type`. All musics of a service share its source, so one replaces another.
template <class TMusicType>
class Music : public engine::Component, public IInitializable {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("type", _type);
        fields.Required("audioClip", _audioClip);
    }

    void Initialize() override {}

    TMusicType Type() const { return _type; }
    void SetAudioSource(engine::Ref<engine::AudioSource> source) { _audioSource = source; }

    virtual void Play() {
        _audioSource->SetClip(_audioClip);
        _audioSource->Play();
    }

private:
    TMusicType _type{};
    engine::AudioClip _audioClip;
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace tarvelo::shell
