#pragma once

#include "engine/core/ref.h"

namespace tarvelo::sandbox {

class IPhysicSimulator {
public:
    virtual ~IPhysicSimulator() = default;

    virtual void OnTimeScaled(bool isScaled) = 0;
};

/// Steps the scene's physics: with the fixed step as a rule, and once a frame in slow motion, to keep that smooth.
class PhysicSimulator : public engine::Tracked, public IPhysicSimulator {
public:
    /// Takes the stepping over from the engine.
    static void Construct();

    void OnTimeScaled(bool isScaled) override { _timeScaled = isScaled; }

    void Update() const;
    void FixedUpdate() const;

private:
    bool _timeScaled = false;
};

}  // namespace tarvelo::sandbox
