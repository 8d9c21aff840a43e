/*
 * Builds a fade from what the target carries: its own sprite and canvas group first, and the
 * graphics on and under it only if neither gave a tween. Each route passes through one template,
 * which applies end value, duration and `isFrom`.
 */
#include "sandbox/core/animation/fade_animation.h"

#include "engine/animation/tweens.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace tarvelo::sandbox {

using namespace engine;

template <class T>
Tween& FadeAnimation::Fade(Ref<T> thing) {
    Tween& tween = Tweens().Fade(thing, CalculatedTo(), CalculatedDuration());
    return IsFrom() ? tween.From() : tween;
}

Tween& FadeAnimation::CreateTween() {
    Ref<Tween> tween;
    if (const auto sprite = Target().GetComponent<SpriteRenderer>()) tween = Fade(sprite);
    if (const auto group = Target().GetComponent<CanvasGroup>()) tween = Fade(group);
    return tween ? *tween : FadeGraphics();
}

Tween& FadeAnimation::FadeGraphics() {
    Ref<Tween> first;
    for (const Ref<Graphic>& graphic : Target().GetComponentsInChildren<Graphic>()) {
        // The mark counts only on the graphic's own object, so graphics below a marked child still
        // fade. On the target itself it is ignored.
        if (&graphic->Object() != &Target() && graphic->Object().GetComponent<AvoidChildrenFade>()) continue;
        Tween& tween = Fade(graphic);
        if (!first) first = tween;
    }
    if (!first) throw std::logic_error("Can`t fade because there is no maskable or SpriteRenderer!");
    return *first;
}

}  // namespace tarvelo::sandbox
