/*
 * Applies each music or sound switch twice, first in the base service and then on the engine's
 * mixer.
 */
#include "shell/sound/global_audio.h"

#include "engine/audio/mixer.h"

namespace tarvelo::shell {

using namespace engine;

void GlobalAudioService::SwitchMusic(bool isOn) {
    AudioService::SwitchMusic(isOn);
    Audio().SetMusicOn(isOn);
}

void GlobalAudioService::SwitchSounds(bool areOn) {
    AudioService::SwitchSounds(areOn);
    Audio().SetSoundsOn(areOn);
}

}  // namespace tarvelo::shell
