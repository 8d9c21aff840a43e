/*
 * Plays a randomly chosen clip at once, after a delay, or over and over. Delayed plays each run as
 * a routine kept in a list, while looping over several variants uses a single routine with its own
 * handle, which is why `Play` can end the loop and leave the waiting plays alone.
 */
#include "shell/sound/sound.h"

#include "engine/core/random.h"
#include "shell/toolkit/coroutine_extension.h"

namespace tarvelo::shell {

using namespace engine;

void SoundBase::Describe(Fields& fields) { fields.Required("variants", _variants); }

void SoundBase::Initialize() { _audioSource = Object().GetComponent<AudioSource>(); }

void SoundBase::Play(float delay) {
    StopCoroutine(_loopRandomRoutine);
    _audioSource->SetLooping(false);
    if (delay == 0) return PlayNextClip();

    // Entries equal to an empty reference are dropped first, so they do not pile up with each
    // delayed play.
    std::erase(_waitingRoutines, Ref<Coroutine>());
    _waitingRoutines.push_back(StartCoroutine(PlayAfter(delay)));
}

void SoundBase::PlayLooped(float delay) {
    _audioSource->SetLooping(true);
    PlayNextClip(delay);
    // A single variant is repeated by the source's own looping; with more, a routine changes the
    // clip, and it gets the same delay so that its first wait starts with the clip.
    if (_variants.size() > 1) CoroutineExtension::Restart(SwitchClips(delay), *this, _loopRandomRoutine);
}

void SoundBase::Stop() {
    StopCoroutine(_loopRandomRoutine);
    _audioSource->Stop();
    for (const Ref<Coroutine>& waiting : std::exchange(_waitingRoutines, {})) StopCoroutine(waiting);
}

void SoundBase::PlayNextClip(float delay) {
    if (_variants.empty()) return;
    const int count = static_cast<int>(_variants.size());
    // A step of at least 1 and less than `count` cannot land on the current clip: with 3 variants
    // and `_index` 2, a step of 2 gives 4 % 3 = 1.
    _index = (_index + Random().Integer(1, count - 1)) % count;
    _audioSource->SetClip(_variants[_index]);
    _audioSource->Play(delay);
}

Routine SoundBase::PlayAfter(float delay) {
    co_await Seconds(delay);
    PlayNextClip();
}

Routine SoundBase::SwitchClips(float delay) {
    co_await Seconds(delay);
    while (true) {
        // The length is read anew each round, since the clip has changed since the last wait.
        co_await Seconds(_audioSource->Clip().Length());
        PlayNextClip();
    }
}

}  // namespace tarvelo::shell
