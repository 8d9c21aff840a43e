/*
 * Gets clips from the mixer, which owns the sample data; a clip is just a pointer into it, so
 * loading one path twice gives equal clips.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/mixer.h"
#include "engine/content/value.h"

namespace tarvelo::engine {

AudioClip AudioClip::Load(const std::string& path) { return Audio().LoadClip(path); }

std::string AudioClip::Path() const { return _data != nullptr ? _data->Path : ""; }

float AudioClip::Length() const { return _data != nullptr ? _data->Length() : 0; }

void ReadValue(const Value& value, AudioClip& result) {
    result = value.IsNull() ? AudioClip() : AudioClip::Load(value.ContentPath(".wav"));
}

}  // namespace tarvelo::engine
