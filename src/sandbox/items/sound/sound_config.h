#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace tarvelo::engine {
class AudioSource;
class Fields;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

/// A sound that varies: each play draws its clip, and its pitch and volume from `[lowest, highest]` pairs.
struct SoundConfig {
    std::vector<engine::AudioClip> AudioClips;
    engine::Vec2 Volume{1, 1};
    engine::Vec2 Pitch{1, 1};
    float Delay = 0;  // the least game time between two plays, for the components that keep to it
    bool Loop = false;

    void Describe(engine::Fields& fields);

    /// A volume of 0 stands for a drawn one.
    void Execute(engine::AudioSource& source, float volume = 0) const;
    void ExecuteOneShot(engine::AudioSource& source, float volume = 0) const;
};

/// A sound whose volume follows a quantity, such as the speed of an impact.
struct DependentSoundConfig : SoundConfig {
    /// The values that give the lowest and the highest volume.
    engine::Vec2 ConvertVolume{0, 1};

    void Describe(engine::Fields& fields);

    /// Not clamped.
    float GetVolume(float value) const;
};

}  // namespace tarvelo::sandbox
