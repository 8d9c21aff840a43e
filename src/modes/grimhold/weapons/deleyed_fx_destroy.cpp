/*
 * Waits until an effect's particles have stopped, or are gone, and then destroys its object.
 */
#include "modes/grimhold/weapons/deleyed_fx_destroy.h"

#include "engine/content/fields.h"

namespace tarvelo::grimhold {

using namespace engine;

void DeleyedFXDestroy::Describe(Fields& fields) { fields.Required("particle", _particle); }

Routine DeleyedFXDestroy::WaitAndDestroy() {
    // This frame lets the particles start; otherwise the loop could end before they play.
    co_await NextFrame();
    while (_particle && _particle->IsPlaying()) co_await NextFrame();
    Destroy(Object());
}

}  // namespace tarvelo::grimhold
