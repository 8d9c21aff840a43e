/*
 * Turns a door's remaining health into a number of broken planks and breaks them one after another
 * with a pause between. Each hit stops the running routine and starts another with the new total,
 * and planks already broken are passed over. At zero health the whole door goes and its damage
 * collider is switched off. Construct has to come before the first hit.
 */
#include "modes/grimhold/doors/door_damage_handler.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "modes/grimhold/doors/door_part.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::grimhold {

using namespace engine;

namespace {

// Above 90 % nothing breaks; each ten below it one plank more, up to nine above 0 %.
constexpr float TopBand = 90;
constexpr float BandWidth = 10;
// The cap holds while any health is left; only at zero does OnDamaged ask for all the parts.
constexpr int MostBeforeTheEnd = 9;

}  // namespace

void DoorDamageHandler::Construct(std::span<const Ref<DoorPart>> doorParts, std::vector<Ref<DoorPart>>& brokenParts,
                                  Ref<Collider> damageCollider, shell::ICoroutine& coroutine) {
    // The span and the list of broken parts are borrowed, so the owner must keep both alive and in
    // place while this handler is in use.
    _doorParts = doorParts;
    _brokenParts = &brokenParts;
    _damageCollider = std::move(damageCollider);
    _coroutine = &coroutine;
}

int DoorDamageHandler::PartsFor(float healthPercent) {
    if (healthPercent > TopBand) return 0;
    // (80, 90] is one plank, (70, 80] two, ... (0, 10] nine.
    const int band = static_cast<int>(std::floor((TopBand - healthPercent) / BandWidth));
    // At 35 % the band is floor(55 / 10) = 5, which gives six planks; at exactly 90 % it is 0,
    // which gives one.
    return std::clamp(band + 1, 1, MostBeforeTheEnd);
}

void DoorDamageHandler::OnDamaged(float healthPercent) {
    // Without this, two routines could work through the same planks at once and break them faster
    // than the interval allows.
    if (_current) _coroutine->StopCoroutine(_current);
    if (healthPercent <= 0) {
        _current = _coroutine->StartCoroutine(TryToBreak(static_cast<int>(_doorParts.size())));
        // Takes effect at once, while the planks are still falling one by one.
        _damageCollider->SetEnabled(false);
        return;
    }
    const int count = PartsFor(healthPercent);
    if (count > 0) _current = _coroutine->StartCoroutine(TryToBreak(count));
}

// The count is the total that should be broken, not how many to add: if two are wanted and the
// first is already gone, only the second breaks.
Routine DoorDamageHandler::TryToBreak(int count) {
    // A door may have fewer parts than the band asks for.
    const int last = std::min(count, static_cast<int>(_doorParts.size()));
    for (int i = 0; i < last; ++i) {
        const Ref<DoorPart> part = _doorParts[static_cast<std::size_t>(i)];
        // Passed over without a wait, so a restarted routine gets straight to the next whole
        // plank.
        if (part->Damaged()) continue;
        // Listing the part and breaking it happen with no wait between them, so a routine stopped
        // at the pause below leaves the list and the door in agreement.
        _brokenParts->push_back(part);
        part->OnDamaged();
        co_await Seconds(BreakInterval);
    }
}

}  // namespace tarvelo::grimhold
