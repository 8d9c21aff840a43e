/*
 * Chooses a character to go for by its trigger and remembers it between calls. `Find` searches
 * again only when the remembered one is gone, dead or under the player's control.
 */
#include "sandbox/characters/ai/near_target_searcher.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "sandbox/characters/character.h"
#include "sandbox/characters/materials/type_trigger.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

Ref<Character> CharacterOf(Ref<TypeTrigger> trigger) {
    return trigger ? trigger->Object().GetComponentInParent<Character>() : nullptr;
}

bool IsFairGame(Ref<TypeTrigger> trigger) {
    // The first test also proves that there is a character to dereference.
    return IsOfLivingCharacter(trigger) && !CharacterOf(trigger)->UnderPlayerControll();
}

}  // namespace

bool IsOfLivingCharacter(Ref<TypeTrigger> trigger) {
    const Ref<Character> character = CharacterOf(trigger);
    return character && !character->IsDead();
}

Ref<TypeTrigger> NearTargetSearcher::Find() {
    if (!IsFairGame(_currentTarget)) _currentTarget = NearestLiving();
    // A fresh find is tested too: it may be the player's, or its collider may touch the circle
    // while its position lies outside. With a range of 5, one at 5.5 is dropped.
    if (!IsFairGame(_currentTarget) || !IsInRange(*_currentTarget)) _currentTarget = nullptr;
    return _currentTarget;
}

Ref<TypeTrigger> NearTargetSearcher::NearestLiving() const {
    for (const Ref<Collider>& collider : Physics().OverlapCircle(_parent->Position(), _range, _targetLayerMask)) {
        const Ref<TypeTrigger> trigger = collider->Object().GetComponent<TypeTrigger>();
        if (IsOfLivingCharacter(trigger)) return trigger;
    }
    return nullptr;
}

bool NearTargetSearcher::IsInRange(const TypeTrigger& trigger) const {
    return std::abs(trigger.Object().Position().X - _parent->Position().X) <= _range;
}

}  // namespace tarvelo::sandbox
