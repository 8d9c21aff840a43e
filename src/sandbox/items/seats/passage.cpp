/*
 * Switches collisions between a character's limbs and an object's solid parts off on Admit, and on
 * again once the character is clear after Dismiss. Until then each physics step compares the
 * bounds of the two, because limbs made solid inside a part would be pushed out of it with force.
 */
#include "sandbox/items/seats/passage.h"

#include <optional>
#include <span>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "sandbox/characters/base_character.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

bool IsSolid(const Ref<Collider>& collider) { return collider && !collider->IsTrigger(); }

Rect SolidBounds(std::span<const Ref<Collider>> colliders) {
    std::optional<Rect> all;
    for (const Ref<Collider>& collider : colliders) {
        if (!IsSolid(collider)) continue;
        const Rect own = collider->Bounds();
        // The first solid collider starts the rectangle, so the origin is not drawn in. Parts from
        // x 0 to 4 and from 6 to 10 give 0 to 10, so a character in the gap still overlaps.
        all = all.value_or(own).Including(own.Min).Including(own.Max);
    }
    return all.value_or(Rect{});
}

}  // namespace

void Passage::OnCreate() {
    _parts = Object().GetComponentsInChildren<Collider>();
    std::erase_if(_parts, std::not_fn(IsSolid));
}

void Passage::Admit(BaseCharacter& character) {
    // Someone who gets back in while still leaving must not have the collisions restored around
    // them.
    std::erase(_leaving, Ref<BaseCharacter>(character));
    SetIgnored(character, true);
}

void Passage::Dismiss(BaseCharacter& character) { _leaving.emplace_back(character); }

void Passage::OnFixedUpdate() {
    std::erase_if(_leaving, [this](const Ref<BaseCharacter>& character) {
        if (!character) return true;
        if (SolidBounds(character->Colliders()).Overlaps(SolidBounds(_parts))) return false;
        SetIgnored(*character, false);
        return true;
    });
}

void Passage::SetIgnored(const BaseCharacter& character, bool isIgnored) const {
    for (const Ref<Collider>& limb : character.Colliders()) {
        for (const Ref<Collider>& part : _parts) {
            // The parts were collected once, in OnCreate, so one may have been destroyed since.
            if (part && IsSolid(limb)) part->IgnoreCollision(*limb, isIgnored);
        }
    }
}

}  // namespace tarvelo::sandbox
