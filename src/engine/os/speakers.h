#pragma once

#include <AL/alc.h>

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace tarvelo::engine {

struct ClipData;
struct Voice;

/// Makes the mixer's voices heard. Without an audio device it does nothing.
class Speakers {
public:
    Speakers();
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;
    ~Speakers();

    /// Starts the voices that are new, adjusts the others, and ends what is no longer among them.
    void Play(std::span<const Voice> voices, bool isPaused);

private:
    struct Channel {
        unsigned Source;
        std::uint64_t VoiceId = 0;  // 0 while free
    };

    unsigned BufferFor(const ClipData& clip);

    ALCdevice* _device;
    ALCcontext* _context = nullptr;
    std::vector<Channel> _channels;
    std::map<const ClipData*, unsigned> _buffers;
    bool _isPaused = false;
};

}  // namespace tarvelo::engine
