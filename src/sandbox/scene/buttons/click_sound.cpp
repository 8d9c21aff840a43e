/*
 * Plays a button's click on the sound channels listed in its fields, by default the UI channel
 * alone, once Construct has supplied the audio system.
 */
#include "sandbox/scene/buttons/click_sound.h"

#include "engine/content/fields.h"
#include "sandbox/scene/audio/audio_system.h"

namespace tarvelo::sandbox {

using namespace engine;

void ClickSound::Describe(Fields& fields) {
    fields.Optional("clickSound", _clickSound);
    fields.Optional("soundTypes", _soundTypes);
}

void ClickSound::Construct(AudioSystem& audioSystem) { _audioSystem = audioSystem; }

void ClickSound::Play() const {
    if (!_clickSound || !_audioSystem) return;
    for (const SoundType type : _soundTypes) _audioSystem->Play(type);
}

}  // namespace tarvelo::sandbox
