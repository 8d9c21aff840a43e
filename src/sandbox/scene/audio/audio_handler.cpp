/*
 * Turns a location's settings for one sound channel into the state of its audio source. Describe
 * reads the fields, and SetupConfig later writes them to the source, with the channel's own clip
 * as the fallback; Play and Stop pass straight through.
 */
#include "sandbox/scene/audio/audio_handler.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"

namespace tarvelo::sandbox {

using namespace engine;

void AudioConfig::Describe(Fields& fields) {
    fields.Required("soundType", SoundType);
    fields.Optional("clip", Clip);
    fields.Optional("loop", Loop);
    fields.Optional("playOnAwake", PlayOnAwake);
    fields.Optional("volume", Volume);
    fields.Optional("pitch", Pitch);
}

void AudioHandler::Describe(Fields& fields) {
    fields.Required("audioType", _audioType);
    fields.Required("audioSource", _audioSource);
    fields.Optional("defaultClip", _defaultClip);
}

void AudioHandler::Play() const { _audioSource->Play(); }

void AudioHandler::Stop() const { _audioSource->Stop(); }

void AudioHandler::SetupDefaultClip() const { _audioSource->SetClip(_defaultClip); }

void AudioHandler::SetupConfig(const AudioConfig& config) const {
    if (config.Clip) {
        _audioSource->SetClip(config.Clip);
    } else {
        SetupDefaultClip();
    }
    _audioSource->SetLooping(config.Loop);
    _audioSource->SetVolume(config.Volume);
    _audioSource->SetPitch(config.Pitch);
    _audioSource->SetPlaysOnEnable(config.PlayOnAwake);
    // Comes last, so that playback starts with the clip, loop, volume and pitch set above.
    if (config.PlayOnAwake) Play();
}

}  // namespace tarvelo::sandbox
