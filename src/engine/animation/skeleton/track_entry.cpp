/*
 * Moves one playing of a clip along as a phase from 0 to 1 and adds the resulting poses to a
 * mixer. Advance has Weigh set the blend weights first, because Length, and so the pace of the
 * phase, follows from them; AddTo then uses the same phase and weights.
 */
#include "engine/animation/skeleton/track_entry.h"

#include <numeric>

#include "engine/animation/skeleton/pose_mixer.h"

namespace tarvelo::engine {

Wait TrackEntry::Completion() {
    // Only a completion after this call counts, since the count is taken now.
    return Until([entry = Ref(this), before = _completions] { return entry && entry->_completions > before; });
}

const std::string& TrackEntry::Name() const { return _clip.Name; }

float TrackEntry::Length() const {
    if (_blendWeights.empty()) return _clip.Length;
    float length = 0;
    for (std::size_t i = 0; i < _blendWeights.size(); ++i) length += _clip.Blend[i].Source->Length * _blendWeights[i];
    return length;
}

bool TrackEntry::Advance(float seconds, Vec2 blend) {
    Weigh(blend);
    // A clip that stands at its end reports it once, not on each later step.
    const bool wasOver = !_loops && _completions > 0 && _phase >= 1;
    _phase += seconds * _speed / Length();
    if (_phase < 1) return false;
    _phase = _loops ? Repeat(_phase, 1) : 1;
    return !wasOver;
}

void TrackEntry::Weigh(Vec2 blend) {
    // A clip counts fully on its own place, and fades out along the way to each of the others.
    _blendWeights.clear();
    for (const AnimationClip::BlendPoint& point : _clip.Blend) {
        float weight = 1;
        for (const AnimationClip::BlendPoint& other : _clip.Blend) {
            const Vec2 way = other.Place - point.Place;
            // With clips at 0 and 1 on one axis and a blend of 0.25, the weights are 0.75 and
            // 0.25.
            if (&other != &point) weight = std::min(weight, 1 - Dot(blend - point.Place, way) / way.SquaredLength());
        }
        _blendWeights.push_back(std::max(weight, 0.0F));
    }
    const float total = std::accumulate(_blendWeights.begin(), _blendWeights.end(), 0.0F);
    for (float& weight : _blendWeights) weight /= total;
}

void TrackEntry::AddTo(PoseMixer& mixer) const {
    mixer.Add(_clip, _phase * _clip.Length, _weight);
    for (std::size_t i = 0; i < _blendWeights.size(); ++i) {
        const AnimationClip& source = *_clip.Blend[i].Source;
        // One phase for all keeps clips of different length in step.
        if (_blendWeights[i] > 0) mixer.Add(source, _phase * source.Length, _weight * _blendWeights[i]);
    }
}

}  // namespace tarvelo::engine
