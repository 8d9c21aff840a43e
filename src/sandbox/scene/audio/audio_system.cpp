/*
 * Routes sound requests to one handler per channel. Construct fills the map from the handlers
 * below this object and must run first, since Play, Stop and SetupAudio find handlers only there.
 */
#include "sandbox/scene/audio/audio_system.h"

#include "engine/core/game_object.h"

namespace tarvelo::sandbox {

using namespace engine;

void AudioSystem::Construct() {
    for (const Ref<AudioHandler>& handler : Object().GetComponentsInChildren<AudioHandler>()) {
        // emplace leaves an existing entry alone, so the first handler of a type keeps the
        // channel; a second one ends the walk.
        if (!_audioDictionary.emplace(handler->AudioType(), handler).second) {
            LogError("Duplicate {} type of {} found, delete it", "AudioHandler", EnumName(handler->AudioType()));
            return;
        }
    }
}

void AudioSystem::Play(SoundType type) const {
    if (const Ref<AudioHandler> handler = HandlerOf(type)) handler->Play();
}

void AudioSystem::Stop(SoundType type) const {
    if (const Ref<AudioHandler> handler = HandlerOf(type)) handler->Stop();
}

void AudioSystem::SetupAudio(std::span<const AudioConfig> configs) const {
    // Unlisted channels stop too, but keep the clip and volume they had.
    for (const auto& [type, handler] : _audioDictionary) handler->Stop();

    for (const AudioConfig& config : configs) {
        if (const Ref<AudioHandler> handler = HandlerOf(config.SoundType)) {
            handler->SetupConfig(config);
        } else {
            LogError("Can`t find {} type of {}", "AudioHandler", EnumName(config.SoundType));
        }
    }
}

Ref<AudioHandler> AudioSystem::HandlerOf(SoundType type) const {
    const auto found = _audioDictionary.find(type);
    return found != _audioDictionary.end() ? found->second : nullptr;
}

}  // namespace tarvelo::sandbox
