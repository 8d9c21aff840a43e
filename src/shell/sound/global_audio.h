#pragma once

#include "shell/sound/audio_service.h"

namespace tarvelo::shell {

enum class GlobalSoundType { LevelWin, LevelLose, SplashScreen };
enum class GlobalMusicType {};

class GlobalSound : public Sound<GlobalSoundType> {};
class GlobalMusic : public Sound<GlobalMusicType> {};

/// The sounds that belong to no scene. It also passes the player's switches on to the mixer,
/// so that they hold for the sources that no service owns.
class GlobalAudioService : public AudioService<GlobalSoundType, GlobalMusicType> {
public:
    void ProvideSettings(GameSettingsService& settings) { Construct(settings); }

private:
    void SwitchMusic(bool isOn) override;
    void SwitchSounds(bool areOn) override;
};

class IntroAudioFacade : public AudioFacadeBase<GlobalSoundType, GlobalMusicType> {
public:
    void PlayIntro() const { _service->PlaySound(GlobalSoundType::SplashScreen); }
};

class InterLevelAudioFacade : public AudioFacadeBase<GlobalSoundType, GlobalMusicType> {
public:
    void PlayWin() const { _service->PlaySound(GlobalSoundType::LevelWin); }
    void PlayLose() const { _service->PlaySound(GlobalSoundType::LevelLose); }
};

}  // namespace tarvelo::shell
