#pragma once

#include "sandbox/core/animation/d_animation.h"

namespace tarvelo::sandbox {

/// Marks a child whose graphics a `FadeAnimation` above it leaves alone.
class AvoidChildrenFade : public engine::Component {};

/// Fades the target's canvas group and sprite; or, where it has neither, the graphics on and under it.
class FadeAnimation : public DAnimation {
private:
    engine::Tween& CreateTween() override;

    template <class T>
    engine::Tween& Fade(engine::Ref<T> thing);
    engine::Tween& FadeGraphics();
};

}  // namespace tarvelo::sandbox
