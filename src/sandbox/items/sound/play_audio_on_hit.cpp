/*
 * Turns collisions into sounds whose volume follows the speed of the impact, subject to a least
 * speed and a delay between plays.
 */
#include "sandbox/items/sound/play_audio_on_hit.h"

#include "engine/audio/audio_source.h"
#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/physics/collision.h"
#include "sandbox/items/sound/sound_config.h"

namespace tarvelo::sandbox {

using namespace engine;

void PlayAudioOnHit::Describe(Fields& fields) {
    fields.Required("dependentSoundConfig", _dependentSoundConfig);
    fields.Required("audioSource", _audioSource);
}

void PlayAudioOnHit::OnCollisionEnter(const Collision& collision) {
    const DependentSoundConfig& sound = *_dependentSoundConfig;
    const float speed = collision.RelativeVelocity.Length();
    const double now = Time().Now(TimeBase::Game);
    // Too gentle a hit returns before the time is noted, so it does not silence a hard one right
    // after it. With ConvertVolume {2, 10}, a speed of 1.5 is ignored.
    if (speed < sound.ConvertVolume.X || now < _lastPlayTime + sound.Delay) return;
    _lastPlayTime = now;
    sound.ExecuteOneShot(*_audioSource, sound.GetVolume(speed));
}

}  // namespace tarvelo::sandbox
