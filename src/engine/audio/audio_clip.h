#pragma once

#include <string>

namespace tarvelo::engine {

class Value;
struct ClipData;

/// A WAV file under content/. In content: its path. Cheap to copy.
class AudioClip {
public:
    AudioClip() = default;

    /// Throws `ContentError`.
    static AudioClip Load(const std::string& path);

    /// Empty and 0 for an empty clip.
    std::string Path() const;
    float Length() const;

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const AudioClip&) const = default;

private:
    friend class Mixer;

    const ClipData* _data = nullptr;
};

void ReadValue(const Value& value, AudioClip& result);

}  // namespace tarvelo::engine
