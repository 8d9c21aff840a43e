/*
 * Routes calls by kind to the sound and music players found below two objects, and keeps them in
 * step with the player's switches. Initialize fills both maps, applies the current settings and
 * then listens for changes. Sounds are muted one by one behind a shared flag, while the musics
 * share one source that is muted, stopped and pitched directly. A facade holds a reference to one
 * such service for the classes derived from it.
 */
#pragma once

#include <map>

#include "shell/settings/game_settings_service.h"
#include "shell/sound/sound.h"

namespace tarvelo::shell {

/// Plays the sounds under `soundsTransform` and the musics under `musicsTransform` by kind, and mutes them as the
/// player's settings say. Its own object carries the music's source. A kind that has no component is silent.
template <class TSoundType, class TMusicType>
class AudioService : public engine::Component, public IInitializable {
public:
    // Set by Initialize, which has to run before the calls that stop, pitch or mute the music.
    engine::Ref<engine::AudioSource> MusicSource;

    void Describe(engine::Fields& fields) override {
        fields.Required("soundsTransform", _soundsTransform);
        fields.Required("musicsTransform", _musicsTransform);
    }

    /// Before `Initialize`.
    void Construct(GameSettingsService& settings) { _settingsService = settings; }

    void Initialize() override {
        MusicSource = Object().template GetComponent<engine::AudioSource>();
        for (const auto& sound : _soundsTransform->GetComponentsInChildren<Sound<TSoundType>>()) {
            // If two sounds have the same kind, the later one takes the entry; both are still
            // initialized, but calls by kind reach only the later.
            _soundsDict[sound->Type()] = sound;
            sound->Initialize();
        }
        for (const auto& music : _musicsTransform->GetComponentsInChildren<Music<TMusicType>>()) {
            _musicDict[music->Type()] = music;
            // All musics get the same source, and get it before their own Initialize runs.
            music->SetAudioSource(MusicSource);
            music->Initialize();
        }
        // Comes after the maps are filled, because muting walks the sounds: on an empty map it
        // would set the flag and mute nothing, and the next mute would then be skipped.
        Follow(_settingsService->OnMusicSet, _settingsService->MusicIsOn(), &AudioService::SwitchMusic);
        Follow(_settingsService->OnSoundSet, _settingsService->SoundsAreOn(), &AudioService::SwitchSounds);
    }

    void PlaySound(TSoundType kind, float delay = 0) {
        if (const auto sound = Find(_soundsDict, kind)) sound->Play(delay);
    }

    void PlaySoundLooped(TSoundType kind, float delay = 0) {
        if (const auto sound = Find(_soundsDict, kind)) sound->PlayLooped(delay);
    }

    void StopSound(TSoundType kind) {
        if (const auto sound = Find(_soundsDict, kind)) sound->Stop();
    }

    void SetSoundPitch(TSoundType kind, float pitch) {
        if (const auto sound = Find(_soundsDict, kind)) sound->SetPitch(pitch);
    }

    void PlayMusic(TMusicType kind) {
        if (const auto music = Find(_musicDict, kind)) music->Play();
    }

    void StopAllSounds() { ForEachSound(&SoundBase::Stop); }
    void StopMusic() { MusicSource->Stop(); }
    void SetMusicPitch(float pitch) { MusicSource->SetPitch(pitch); }

    void MuteSounds() {
        // The old flag decides, so mutes do not add up: after two calls here, one UnMuteSounds
        // makes the sounds audible again.
        if (!std::exchange(_soundsMuted, true)) ForEachSound(&SoundBase::Mute);
    }

    void UnMuteSounds() {
        if (std::exchange(_soundsMuted, false)) ForEachSound(&SoundBase::UnMute);
    }

    void MuteMusic() { MusicSource->SetMuted(true); }
    void UnMuteMusic() { MusicSource->SetMuted(false); }

    void MuteAll() {
        MuteSounds();
        MuteMusic();
    }

    void UnMuteAll() {
        UnMuteSounds();
        UnMuteMusic();
    }

protected:
    AudioService() = default;

    virtual void SwitchMusic(bool isOn) { isOn ? UnMuteMusic() : MuteMusic(); }
    virtual void SwitchSounds(bool areOn) { areOn ? UnMuteSounds() : MuteSounds(); }

private:
    template <class Kind, class Player>
    static engine::Ref<Player> Find(const std::map<Kind, engine::Ref<Player>>& players, Kind kind) {
        const auto found = players.find(kind);
        // Callers test the result, so a kind without an entry and an entry with an empty reference
        // are treated alike.
        return found != players.end() ? found->second : nullptr;
    }

    void ForEachSound(void (SoundBase::*operation)()) {
        for (const auto& [kind, sound] : _soundsDict) {
            if (sound) std::invoke(operation, *sound);
        }
    }

    void Follow(engine::Event<bool>& setting, bool isOn, void (AudioService::*apply)(bool)) {
        // Applies the present value at once, since the event reports only later changes. The
        // pointer names a virtual method, so a derived class's override runs.
        std::invoke(apply, this, isOn);
        // `Initialize` may run more than once.
        setting.Unsubscribe(this, apply);
        setting.Subscribe(this, apply);
    }

    engine::Ref<engine::GameObject> _soundsTransform;
    engine::Ref<engine::GameObject> _musicsTransform;
    std::map<TSoundType, engine::Ref<Sound<TSoundType>>> _soundsDict;
    std::map<TMusicType, engine::Ref<Music<TMusicType>>> _musicDict;
    engine::Ref<GameSettingsService> _settingsService;
    // Covers the sounds only; the music's mute is kept by its source.
    bool _soundsMuted = false;
};

/// Gives a screen named calls for what it plays through one service.
template <class TSoundType, class TMusicType>
class AudioFacadeBase : public engine::Component {
public:
    void Construct(AudioService<TSoundType, TMusicType>& service) { _service = service; }

protected:
    AudioFacadeBase() = default;

    // Empty until Construct, so derived classes can play nothing through it before that.
    engine::Ref<AudioService<TSoundType, TMusicType>> _service;
};

}  // namespace tarvelo::shell
