/*
 * Adds the concrete animations and the fade marker to the given registry. `TravelAnimation` is
 * left out, as only its subclasses build a tween.
 */
#include "sandbox/core/components.h"

#include "engine/content/component_registry.h"
#include "sandbox/core/animation/fade_animation.h"
#include "sandbox/core/animation/transform_animations.h"

namespace tarvelo::sandbox {

using namespace engine;

void RegisterCoreComponents(ComponentRegistry& registry) {
    registry.Add<AvoidChildrenFade, FadeAnimation, JumpAnimation, MovementAnimation>();
    registry.Add<PunchAnimation, RotateAnimation, ScaleAnimation>();
}

}  // namespace tarvelo::sandbox
