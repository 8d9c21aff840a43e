#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "sandbox/scene/audio/sound_type.h"

namespace tarvelo::engine {
class Fields;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class AudioSystem;

/// The sound of a button, which is silent until it has the audio system.
class ClickSound {
public:
    /// Lists `clickSound` and `soundTypes` among the button's own fields.
    void Describe(engine::Fields& fields);

    void Construct(AudioSystem& audioSystem);
    void Play() const;

private:
    bool _clickSound = true;
    std::vector<SoundType> _soundTypes{SoundType::UI};
    engine::Ref<AudioSystem> _audioSystem;
};

}  // namespace tarvelo::sandbox
