/*
 * Sets up an audio source with a varied sound and plays it. Both ways of playing load the clip,
 * looping, pitch and volume into the source first, so a caller can read the drawn clip from it
 * afterwards.
 */
#include "sandbox/items/sound/sound_config.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

void Load(const SoundConfig& sound, AudioSource& source, float volume) {
    RandomSource& random = CosmeticRandom();
    source.SetClip(random.Pick(sound.AudioClips));
    source.SetLooping(sound.Loop);
    source.SetPitch(random.Range(sound.Pitch.X, sound.Pitch.Y));
    source.SetVolume(volume == 0 ? random.Range(sound.Volume.X, sound.Volume.Y) : volume);
}

}  // namespace

void SoundConfig::Describe(Fields& fields) {
    fields.Required("audioClips", AudioClips);
    fields.Optional("volume", Volume);
    fields.Optional("pitch", Pitch);
    fields.Optional("delay", Delay);
    fields.Optional("loop", Loop);
}

void SoundConfig::Execute(AudioSource& source, float volume) const {
    Load(*this, source, volume);
    source.Play();
}

void SoundConfig::ExecuteOneShot(AudioSource& source, float volume) const {
    Load(*this, source, volume);
    // Takes the clip that Load has just drawn, as a second draw could give another one.
    source.PlayOneShot(source.Clip());
}

void DependentSoundConfig::Describe(Fields& fields) {
    SoundConfig::Describe(fields);
    fields.Required("convertVolume", ConvertVolume);
}

float DependentSoundConfig::GetVolume(float value) const {
    // The two ends of ConvertVolume must differ, as their difference divides. With Volume {0.2, 1}
    // and ConvertVolume {2, 10}, 6 gives 0.6, and 14 goes past the end to 1.4.
    return LerpUnclamped(Volume.X, Volume.Y, (value - ConvertVolume.X) / (ConvertVolume.Y - ConvertVolume.X));
}

}  // namespace tarvelo::sandbox
