/*
 * Reads each WAV file once per path and keeps a list of playbacks that sources add to and remove
 * from. Advance moves that list on by real time: it first drops what has ended or lost its source,
 * then rebuilds the voices, which stay as they are until the next call. No device is touched here,
 * so a silenced sound runs on and ends just like an audible one.
 */
#include "engine/audio/mixer.h"

#include <SDL_audio.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/content/content_library.h"
#include "engine/content/document.h"

namespace tarvelo::engine {
namespace {

constexpr float MinPitch = 0.05F;
constexpr float SilentDb = -80;
constexpr float DecibelsPerTenfold = 20;  // of amplitude

ClipData ReadClip(const std::string& path) {
    const auto file = Content().FindFile(path + ".wav");
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!file || SDL_LoadWAV(file->c_str(), &format, &bytes, &size) == nullptr) {
        throw ContentError(fmt::format("cannot read the sound \"{}.wav\"", path));
    }
    // Takes over the SDL buffer before the format check, so that it is freed when that throws as
    // well.
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owned(bytes, SDL_FreeWAV);
    if (format.channels != 1 || format.format != AUDIO_S16SYS) {
        throw ContentError(fmt::format("the sound \"{}.wav\" is not 16-bit mono", path));
    }
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
    return {path, format.freq, {samples, samples + size / sizeof *samples}};
}

}  // namespace

AudioClip Mixer::LoadClip(const std::string& path) {
    // A file that cannot be read throws before anything is stored, so the next call tries it
    // again.
    if (!_clips.contains(path)) _clips.emplace(path, ReadClip(path));
    AudioClip clip;
    // An unordered_map does not move its elements when it grows, so clips and playbacks can hold
    // this address.
    clip._data = &_clips.at(path);
    return clip;
}

void Mixer::PlayLoose(AudioClip clip, float volume) {
    if (clip) _playbacks.push_back({++_lastId, nullptr, clip._data, volume, 0, true, true});
}

void Mixer::StartClip(AudioSource& source, float delay) {
    // A delay of 0.5 starts the position at -0.5, and Advance counts it up to 0 before the clip is
    // heard.
    _playbacks.push_back({++_lastId, source, source.Clip()._data, 1, -std::max(delay, 0.0F), false});
}

void Mixer::StartOneShot(AudioSource& source, AudioClip clip, float volume) {
    _playbacks.push_back({++_lastId, source, clip._data, volume, 0, true});
}

void Mixer::StopClip(const AudioSource& source) {
    std::erase_if(_playbacks, [&](const Playback& each) { return each.Source.Get() == &source && !each.IsOneShot; });
}

void Mixer::StopAll(const AudioSource& source) {
    std::erase_if(_playbacks, [&](const Playback& each) { return each.Source.Get() == &source; });
}

bool Mixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(_playbacks, [&](const Playback& each) { return each.Source.Get() == &source; });
}

void Mixer::SetListenerVolume(float volume) { _listenerVolume = Clamp01(volume); }

void Mixer::SetMasterGain(float gain) { _masterGain = Clamp01(gain); }

void Mixer::SetMasterGainDb(float decibels) {
    // -20 dB gives a gain of 0.1, and anything above 0 dB is clamped to 1.
    SetMasterGain(decibels <= SilentDb ? 0 : std::pow(10.0F, decibels / DecibelsPerTenfold));
}

Voice Mixer::VoiceOf(const Playback& playback) const {
    const float overall = _listenerVolume * _masterGain;
    if (playback.IsLoose) return {playback.Id, playback.Clip, _areSoundsOn ? playback.Volume * overall : 0};

    const AudioSource& source = *playback.Source;
    const bool isHeard = !source.IsMuted() && (source.IsMusic() ? _isMusicOn : _areSoundsOn);
    // The lowest pitch keeps the position moving, so a sound with a pitch of 0 or less still
    // reaches its end.
    return {playback.Id, playback.Clip, isHeard ? playback.Volume * source.Volume() * overall : 0,
            std::max(MinPitch, source.Pitch()), !playback.IsOneShot && source.IsLooping()};
}

void Mixer::Advance(float realSeconds) {
    std::erase_if(_playbacks, [this](const Playback& playback) {
        // This comes first because VoiceOf follows the source of any playback that is not loose.
        if (!playback.Source && !playback.IsLoose) return true;
        return !VoiceOf(playback).IsLooping && playback.Position >= playback.Clip->Length();
    });

    _voices.clear();
    for (Playback& playback : _playbacks) {
        if (playback.Position < 0) {
            // Stopping at 0 makes the clip begin with its first sample on the next call, rather
            // than part of the way in.
            playback.Position = std::min(playback.Position + realSeconds, 0.0F);
            continue;
        }
        // The voice is listed before its position moves, so a clip shorter than one frame is still
        // heard once.
        const Voice& voice = _voices.emplace_back(VoiceOf(playback));
        playback.Position += realSeconds * voice.Pitch;
        if (voice.IsLooping) playback.Position = Repeat(playback.Position, playback.Clip->Length());
    }
}

}  // namespace tarvelo::engine
