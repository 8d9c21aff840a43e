#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace tarvelo::engine {

class PoseMixer;
struct AnimationClip;

/// One playing of a clip. A `Ref` to it is empty once it has been replaced and has faded out.
class TrackEntry : public Tracked {
public:
    TrackEntry(const AnimationClip& clip, bool loops) : _clip(clip), _loops(loops) {}

    /// At the clip's end, which for a loop is after each pass. Never once the entry has been replaced.
    Event<> Completed;

    /// For a routine: until the next `Completed`, which may be never.
    Wait Completion();

    bool IsLooping() const { return _loops; }
    bool HasCompleted() const { return _completions > 0; }
    const std::string& Name() const;

    /// In seconds at speed 1. A blend's follows its mixture.
    float Length() const;

    /// Seconds into the present pass.
    float Time() const { return _phase * Length(); }
    void SetTime(float seconds) { _phase = Clamp01(seconds / Length()); }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = std::max(speed, 0.0F); }

private:
    friend class Animator;

    /// True when the clip has reached its end.
    bool Advance(float seconds, Vec2 blend);
    void Weigh(Vec2 blend);
    void AddTo(PoseMixer& mixer) const;

    const AnimationClip& _clip;
    bool _loops;
    float _phase = 0;  // 0..1
    float _speed = 1;
    float _weight = 0;
    int _completions = 0;
    std::vector<float> _blendWeights;
};

}  // namespace tarvelo::engine
