/*
 * Adds an optional sound to a blast and sets both off together.
 */
#include "sandbox/items/explosives/explosion_common.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"

namespace tarvelo::sandbox {

using namespace engine;

void ExplosionCommon::Describe(Fields& fields) {
    _blast.Describe(fields);
    fields.Optional("audioSource", _audioSource);
    fields.Optional("auxiliaryClip", _auxiliaryClip);
}

void ExplosionCommon::Explode() {
    // The blast guards itself, but without this test a second call would play the clip again.
    if (_blast.HasGoneOff()) return;
    if (_audioSource) _audioSource->PlayOneShot(_auxiliaryClip);
    _blast.Explode(Object());
}

}  // namespace tarvelo::sandbox
