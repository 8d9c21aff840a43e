/*
 * Puts a broken door's planks back one at a time for as long as the player stays in its trigger.
 * OnTriggerEnter starts Repair as a coroutine and OnTriggerExit stops it. Repair takes planks off
 * the end of the broken list that it shares with the door, and gives health back through IPropsFix
 * with each one.
 */
#include "modes/grimhold/doors/door_fix_handler.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "modes/grimhold/doors/door_part.h"
#include "modes/grimhold/doors/props_stats_holder.h"
#include "modes/grimhold/player/player_presenter.h"

namespace tarvelo::grimhold {

using namespace engine;

RepairView::RepairView(Ref<SpriteRenderer> spriteRenderer, float duration)
    : _duration(duration), _spriteRenderer(std::move(spriteRenderer)) {}

void RepairView::Show() { _spriteRenderer->Tweens().Scale(_spriteRenderer->Object(), 1, _duration); }

void RepairView::Hide() { _spriteRenderer->Tweens().Scale(_spriteRenderer->Object(), 0, _duration); }

void DoorFixHandler::Describe(Fields& /*fields*/) {}

void DoorFixHandler::Construct(std::span<const Ref<DoorPart>> doorParts, std::vector<Ref<DoorPart>>& brokenParts,
                               RepairView& repairView, Ref<Collider> damageCollider, Ref<Collider> repairTrigger,
                               IPropsFix& propsFix) {
    _doorParts = doorParts;
    _brokenParts = &brokenParts;
    _repairView = &repairView;
    _damageCollider = std::move(damageCollider);
    _repairTrigger = std::move(repairTrigger);
    _propsFix = &propsFix;
}

// Asks the planks themselves rather than the broken list; a door without planks counts as whole.
bool DoorFixHandler::IsBroken() const {
    return std::ranges::any_of(_doorParts, [](const Ref<DoorPart>& part) { return part->Damaged(); });
}

void DoorFixHandler::OnTriggerEnter(Collider& other) {
    // _propsFix is null until Construct, so a trigger that comes earlier starts nothing.
    if (_propsFix == nullptr || !other.Object().GetComponent<PlayerPresenter>()) return;
    // An earlier repair is let go of, not stopped.
    _repairCoroutine = StartCoroutine(Repair());
    _fixStarted = true;
}

void DoorFixHandler::OnTriggerExit(Collider& other) {
    if (!_fixStarted || !other.Object().GetComponent<PlayerPresenter>()) return;
    if (_repairCoroutine) StopCoroutine(_repairCoroutine);
    _repairCoroutine = {};
    _fixStarted = false;
}

Routine DoorFixHandler::Repair() {
    while (!_brokenParts->empty()) {
        const Ref<DoorPart> part = _brokenParts->back();
        _damageCollider->SetEnabled(true);
        part->OnRepair();
        // The plank count goes in as the percentage: with 10 planks and 50 maximum health, each
        // gives back 5.
        _propsFix->OnRepair(static_cast<float>(_doorParts.size()));
        _brokenParts->pop_back();
        // The wait comes after the pop, so a repair stopped here leaves the list and the planks in
        // agreement.
        co_await Seconds(StepTime);
    }
    if (!IsBroken()) _repairView->Hide();
}

}  // namespace tarvelo::grimhold
