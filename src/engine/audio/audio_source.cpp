/*
 * Turns the component's settings and calls into playbacks that the mixer keeps, so the source
 * itself holds no playing state. Starting a sound needs the source to be active and enabled, while
 * stopping does not.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/content/fields.h"

namespace tarvelo::engine {

void AudioSource::Describe(Fields& fields) {
    fields.Optional("clip", _clip);
    fields.Optional("volume", _volume);
    fields.Optional("pitch", _pitch);
    fields.Optional("loop", _isLooping);
    fields.Optional("muted", _isMuted);
    fields.Optional("music", _isMusic);
    fields.Optional("playOnEnable", _playsOnEnable);
    fields.Action("Play", [this] { Play(); });
}

void AudioSource::Play(float delay) {
    // The old playback goes even when nothing can start, but its one-shots sound on.
    Audio().StopClip(*this);
    if (_clip && IsActiveAndEnabled()) Audio().StartClip(*this, delay);
}

void AudioSource::PlayOneShot(AudioClip clip, float volume) {
    if (clip && IsActiveAndEnabled()) Audio().StartOneShot(*this, clip, volume);
}

void AudioSource::Stop() { Audio().StopAll(*this); }

bool AudioSource::IsPlaying() const { return Audio().IsPlaying(*this); }

void AudioSource::SetClip(AudioClip clip) {
    // Setting the same clip again leaves it playing.
    if (std::exchange(_clip, clip) != clip) Audio().StopClip(*this);
}

void AudioSource::OnEnable() {
    if (_playsOnEnable) Play();
}

}  // namespace tarvelo::engine
