/*
 * Plays an intro clip without a fade and lets its completion put the looping idle clip on the same
 * track. The intro must not loop itself, as the idle clip waits for its end.
 */
#include "shell/screens/graphic_animation.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/animation/skeleton/track_entry.h"
#include "engine/content/fields.h"

namespace tarvelo::shell {

using namespace engine;

void GraphicAnimation::Describe(Fields& fields) {
    fields.Required("skeletonGraphic", _skeletonGraphic);
    fields.Required("state", _state);
    fields.Required("idle", _idle);
}

void GraphicAnimation::OnEnable() {
    const Ref<TrackEntry> intro = _skeletonGraphic->Play(_state, {.Track = 1, .Loop = false, .Fade = 0});
    intro->Completed.Subscribe(this, [this] { _skeletonGraphic->Play(_idle, {.Track = 1, .Loop = true}); });
}

}  // namespace tarvelo::shell
