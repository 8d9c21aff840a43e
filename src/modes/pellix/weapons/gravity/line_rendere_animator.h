#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace tarvelo::engine {
class Fields;
class LineRenderer;
class Tween;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class ICoroutine;
}

namespace tarvelo::pellix {

/// The gravity gun's beam: a line whose picture streams towards the gun.
class LineRendereAnimator : public engine::Tracked {
public:
    void Describe(engine::Fields& fields);
    void Construct(shell::ICoroutine& coroutine);

    bool Enabled() const;
    /// Fades it in.
    void Enable();
    void Disable();
    void SetPoints(engine::Vec2 end) const;

private:
    engine::Routine Stream();

    engine::Ref<engine::LineRenderer> _lineRenderer;
    float _offsetSpeed = 0.1F;  // repeats of the picture in a physics step

    engine::Ref<engine::Tween> _tween;
};

}  // namespace tarvelo::pellix
