#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"

namespace tarvelo::engine {

class AudioSource;

struct ClipData {
    std::string Path;
    int SampleRate;
    std::vector<std::int16_t> Samples;  // mono

    float Length() const { return static_cast<float>(Samples.size()) / static_cast<float>(SampleRate); }
};

/// One sound as it should be heard in this frame.
struct Voice {
    std::uint64_t Id;
    const ClipData* Clip;
    float Gain = 0;
    float Pitch = 1;
    bool IsLooping = false;
};

/// Keeps track of what is playing, by the engine's own clock, so that the game is the same with and without a device.
class Mixer {
public:
    AudioClip LoadClip(const std::string& path);

    /// These silence every source of their kind, on top of the sources' own switches.
    void SetMusicOn(bool isOn) { _isMusicOn = isOn; }
    void SetSoundsOn(bool areOn) { _areSoundsOn = areOn; }

    /// What everything is heard at, music and sounds alike: the listener's volume times the master gain, both 0..1.
    /// A scene that changes either sets it back itself, as both outlast it.
    float ListenerVolume() const { return _listenerVolume; }
    void SetListenerVolume(float volume);
    float MasterGain() const { return _masterGain; }
    void SetMasterGain(float gain);
    /// In decibels, where 0 is full and -80 silent.
    void SetMasterGainDb(float decibels);

    /// A sound without a source, which plays to its end whatever becomes of what caused it. An empty clip is silent.
    void PlayLoose(AudioClip clip, float volume = 1);

    // For `AudioSource`.
    void StartClip(AudioSource& source, float delay);
    void StartOneShot(AudioSource& source, AudioClip clip, float volume);
    void StopClip(const AudioSource& source);
    void StopAll(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    void Advance(float realSeconds);
    std::span<const Voice> Voices() const { return _voices; }

private:
    struct Playback {
        std::uint64_t Id;
        Ref<AudioSource> Source;
        const ClipData* Clip;
        float Volume;
        float Position;  // seconds into the clip; negative during a delay
        bool IsOneShot;
        bool IsLoose = false;
    };

    Voice VoiceOf(const Playback& playback) const;

    std::unordered_map<std::string, ClipData> _clips;
    std::vector<Playback> _playbacks;
    std::vector<Voice> _voices;
    std::uint64_t _lastId = 0;
    bool _isMusicOn = true;
    bool _areSoundsOn = true;
    float _listenerVolume = 1;
    float _masterGain = 1;
};

Mixer& Audio();

}  // namespace tarvelo::engine
