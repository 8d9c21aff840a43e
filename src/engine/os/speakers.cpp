/*
 * Mirrors the mixer's voices on a fixed set of OpenAL sources. Each call of Play compares the
 * voices with the channels by id: it frees channels whose voice is gone, pauses or resumes the
 * rest, then updates or starts each voice. Without a context there are no channels, so Play finds
 * nothing to do.
 */
#include "engine/os/speakers.h"

#include <AL/al.h>

#include <algorithm>
#include <utility>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"

namespace tarvelo::engine {
namespace {

constexpr std::size_t ChannelCount = 128;

}  // namespace

Speakers::Speakers() : _device(alcOpenDevice(nullptr)) {
    if (_device != nullptr) _context = alcCreateContext(_device, nullptr);
    if (_context == nullptr) {
        LogWarning("no audio device; the game runs silent");
        return;
    }
    alcMakeContextCurrent(_context);
    _channels.resize(ChannelCount);
    for (Channel& channel : _channels) alGenSources(1, &channel.Source);
}

Speakers::~Speakers() {
    // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
    // source, and both go before their context.
    for (const Channel& channel : _channels) alDeleteSources(1, &channel.Source);
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    if (_context != nullptr) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }
    if (_device != nullptr) alcCloseDevice(_device);
}

void Speakers::Play(std::span<const Voice> voices, bool isPaused) {
    const bool wasPaused = std::exchange(_isPaused, isPaused);
    for (Channel& channel : _channels) {
        if (channel.VoiceId == 0) continue;
        ALint state = 0;
        alGetSourcei(channel.Source, AL_SOURCE_STATE, &state);
        if (std::ranges::find(voices, channel.VoiceId, &Voice::Id) == voices.end()) {
            alSourceStop(channel.Source);
            channel.VoiceId = 0;
        } else if (isPaused) {
            alSourcePause(channel.Source);
        } else if (wasPaused && state == AL_PAUSED) {
            alSourcePlay(channel.Source);
        }
    }

    for (const Voice& voice : voices) {
        auto channel = std::ranges::find(_channels, voice.Id, &Channel::VoiceId);
        const bool isNew = channel == _channels.end();
        // With all 128 channels taken the voice is skipped, and tried again on the next call that
        // lists it.
        if (isNew) channel = std::ranges::find(_channels, 0U, &Channel::VoiceId);
        if (channel == _channels.end()) continue;

        alSourcef(channel->Source, AL_GAIN, voice.Gain);
        alSourcef(channel->Source, AL_PITCH, voice.Pitch);
        alSourcei(channel->Source, AL_LOOPING, voice.IsLooping ? AL_TRUE : AL_FALSE);
        if (isNew) {
            channel->VoiceId = voice.Id;
            alSourcei(channel->Source, AL_BUFFER, static_cast<ALint>(BufferFor(*voice.Clip)));
            alSourcePlay(channel->Source);
        }
    }
}

unsigned Speakers::BufferFor(const ClipData& clip) {
    // The key is the clip's address, so its samples are uploaded once and the buffer is shared by
    // its voices.
    const auto [entry, isNew] = _buffers.try_emplace(&clip);
    if (isNew) {
        const std::span bytes = std::as_bytes(std::span(clip.Samples));
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, AL_FORMAT_MONO16, bytes.data(), static_cast<ALsizei>(bytes.size()),
                     clip.SampleRate);
    }
    return entry->second;
}

}  // namespace tarvelo::engine
