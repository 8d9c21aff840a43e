#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace tarvelo::engine {
class AudioSource;
}

namespace tarvelo::zorpfling {

enum class SoundType { None, Hit, Explosion, BrickDestroying, SlingShoot, Box };

/// One sound of the mode on its own audio source. With `variants` each play takes one of them at random.
class SoundPresenter : public engine::Component {
public:
    SoundType Type = SoundType::None;

    void Describe(engine::Fields& fields) override;

    /// Starts again if it is already playing.
    void Play();

private:
    engine::Ref<engine::AudioSource> _audioSource;
    std::vector<engine::AudioClip> _variants;
};

/// Plays the mode's sounds by kind, and sets the scene's overall volume.
class ISoundMaster {
public:
    virtual ~ISoundMaster() = default;

    virtual void Construct() = 0;
    /// Also turns the listener's volume full up or down.
    virtual void OnSwitchSound(bool isOn) = 0;
    /// 0..1, from silent to full.
    virtual void OnValueChanged(float value) = 0;
    /// As `OnValueChanged`, a frame later.
    virtual void SetSavedValue(float value) = 0;
    virtual void Play(SoundType type) = 0;
};

class SoundMaster : public engine::Component, public ISoundMaster {
public:
    static constexpr std::string_view Master = "Master";
    static constexpr float MinValueDb = -80;
    static constexpr float MaxValueDb = 0;
    static constexpr float DefaultValueDb = -20;

    void Describe(engine::Fields& fields) override;

    void Construct() override {}
    void OnSwitchSound(bool isOn) override;
    void OnValueChanged(float value) override;
    void SetSavedValue(float value) override;
    void Play(SoundType type) override;

private:
    engine::Routine SetValueNextFrame(float value);

    std::vector<engine::Ref<SoundPresenter>> _sounds;
    bool _canPlay = true;
};

}  // namespace tarvelo::zorpfling
