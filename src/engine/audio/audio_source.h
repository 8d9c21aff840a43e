#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace tarvelo::engine {

/// Plays its clip, and any number of one-shots over it, on real time. Disabling it silences them all.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts the clip afresh. Without a clip, or while disabled, nothing happens.
    void Play(float delay = 0);
    void PlayOneShot(AudioClip clip, float volume = 1);

    /// Stops the one-shots too.
    void Stop();

    /// True while the clip or a one-shot sounds, or waits for its delay; also when muted or without a device.
    bool IsPlaying() const;

    /// Another clip stops the one that is playing.
    AudioClip Clip() const { return _clip; }
    void SetClip(AudioClip clip);

    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Clamp01(volume); }
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    bool IsLooping() const { return _isLooping; }
    void SetLooping(bool isLooping) { _isLooping = isLooping; }
    bool IsMuted() const { return _isMuted; }
    void SetMuted(bool isMuted) { _isMuted = isMuted; }
    void SetPlaysOnEnable(bool plays) { _playsOnEnable = plays; }

    /// Music and sounds have a switch each in the `Mixer`.
    bool IsMusic() const { return _isMusic; }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    AudioClip _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _isLooping = false;
    bool _isMuted = false;
    bool _isMusic = false;
    bool _playsOnEnable = false;
};

}  // namespace tarvelo::engine
