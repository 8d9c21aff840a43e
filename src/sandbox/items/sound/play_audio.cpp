/*
 * Plays a varied sound on request, and drops the requests that come too soon after the last play.
 */
#include "sandbox/items/sound/play_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "sandbox/items/sound/sound_config.h"

namespace tarvelo::sandbox {

using namespace engine;

void PlayAudio::Describe(Fields& fields) {
    fields.Required("dependentSoundConfig", _dependentSoundConfig);
    fields.Required("audioSource", _audioSource);
}

void PlayAudio::PlaySound() {
    const double now = Time().Now(TimeBase::Game);
    // With a delay of 0.5 and a play at 10, requests before 10.5 are dropped, and they do not
    // extend the wait.
    if (now < _lastPlayTime + _dependentSoundConfig->Delay) return;
    _lastPlayTime = now;
    _dependentSoundConfig->ExecuteOneShot(*_audioSource);
}

}  // namespace tarvelo::sandbox
