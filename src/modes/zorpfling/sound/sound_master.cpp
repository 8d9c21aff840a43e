/*
 * Plays sounds by kind and maps the volume settings onto the audio engine. The on/off switch and
 * the volume slider use separate controls, the listener's volume and the master gain, so switching
 * back on keeps the slider's level.
 */
#include "modes/zorpfling/sound/sound_master.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"

namespace tarvelo::zorpfling {

using namespace engine;

void SoundPresenter::Describe(Fields& fields) {
    fields.Required("audioSource", _audioSource);
    fields.Required("type", Type);
    fields.Optional("variants", _variants);
}

void SoundPresenter::Play() {
    // Without variants the source keeps the clip it already has.
    if (!_variants.empty()) _audioSource->SetClip(CosmeticRandom().Pick(_variants));
    _audioSource->Stop();
    _audioSource->Play();
}

void SoundMaster::Describe(Fields& fields) { fields.Required("sounds", _sounds); }

void SoundMaster::OnSwitchSound(bool isOn) {
    _canPlay = isOn;
    Audio().SetListenerVolume(isOn ? 1 : 0);
}

void SoundMaster::OnValueChanged(float value) {
    // Linear in decibels, not in loudness: 0.5 gives -40 dB and 0.75 gives -20 dB. Values outside
    // 0..1 are clamped first.
    Audio().SetMasterGainDb(MinValueDb + (MaxValueDb - MinValueDb) * std::clamp(value, 0.0F, 1.0F));
}

void SoundMaster::SetSavedValue(float value) { StartCoroutine(SetValueNextFrame(value)); }

Routine SoundMaster::SetValueNextFrame(float value) {
    co_await NextFrame();
    OnValueChanged(value);
}

void SoundMaster::Play(SoundType type) {
    if (type == SoundType::None || !_canPlay) return;
    // The first entry of a kind wins, and a kind with no entry plays nothing.
    const auto sound = std::ranges::find_if(_sounds, [type](const auto& entry) { return entry->Type == type; });
    if (sound != _sounds.end()) (*sound)->Play();
}

}  // namespace tarvelo::zorpfling
