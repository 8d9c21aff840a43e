#pragma once

#include <cstdint>

namespace tarvelo::engine {

/// Game time follows the time scale and stands still while the game is suspended; real time does neither.
enum class TimeBase { Game, Real };

/// The two clocks, in seconds since the engine started. They advance once a frame.
class Clock {
public:
    static constexpr float FixedDelta = 0.02F;

    /// The game time that this frame covers; inside a fixed step, that step.
    float Delta() const { return _isInFixedStep ? FixedDelta : _delta; }
    float RealDelta() const { return _realDelta; }
    float Delta(TimeBase base) const { return base == TimeBase::Game ? Delta() : RealDelta(); }

    double Now() const { return _isInFixedStep ? _now - _unstepped : _now; }
    double RealNow() const { return _realNow; }
    double Now(TimeBase base) const { return base == TimeBase::Game ? Now() : RealNow(); }

    std::int64_t Frame() const { return _frame; }

    /// Survives scene loads, and takes effect with the next frame.
    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale > 0 ? scale : 0; }

    bool IsInFixedStep() const { return _isInFixedStep; }

    /// How far the frame lies between the last fixed step and the next, 0..1.
    float StepFraction() const { return static_cast<float>(_unstepped / FixedDelta); }

private:
    friend class Engine;

    void BeginFrame(double realDelta, bool isSuspended);

    /// Enters the next fixed step that is due, or leaves the last one and returns false.
    bool NextFixedStep();

    double _now = 0;
    double _realNow = 0;
    double _unstepped = 0;
    std::int64_t _frame = 0;
    float _delta = 0;
    float _realDelta = 0;
    float _scale = 1;
    bool _isInFixedStep = false;
};

Clock& Time();

}  // namespace tarvelo::engine
