#pragma once

#include <map>
#include <span>

#include "sandbox/scene/audio/audio_handler.h"

namespace tarvelo::sandbox {

/// Plays the scene's music, ambience and interface sounds through the `AudioHandler`s under it.
class AudioSystem : public engine::Component {
public:
    void Construct();

    /// A channel without a handler is silent.
    void Play(SoundType type) const;
    void Stop(SoundType type) const;

    /// Stops every channel, and sets up those that are listed.
    void SetupAudio(std::span<const AudioConfig> configs) const;

private:
    engine::Ref<AudioHandler> HandlerOf(SoundType type) const;

    std::map<SoundType, engine::Ref<AudioHandler>> _audioDictionary;
};

}  // namespace tarvelo::sandbox
