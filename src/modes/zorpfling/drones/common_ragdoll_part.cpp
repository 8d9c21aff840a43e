/*
 * Turns physical contacts on a body part into damage reports and effects. A contact above the
 * threshold goes to the attached damage system if there is one, then starts the particles, then
 * calls the listener. Damage dealt directly by a weapon or blast takes the shorter way through
 * OnCollided.
 */
#include "modes/zorpfling/drones/common_ragdoll_part.h"

#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collision.h"

namespace tarvelo::zorpfling {

using namespace engine;

void CommonRagdollPart::Describe(Fields& fields) {
    fields.Optional("bloodExpParticles", _bloodExpParticles);
    fields.Optional("damageForce", _damageForce);
}

void CommonRagdollPart::Construct(IDestructable* system, std::function<void()> onCollided) {
    _destructableSystem = system;
    _onCollided = std::move(onCollided);
}

void CommonRagdollPart::OnCollisionEnter(const Collision& collision) {
    // Both sides are squares, which saves a root: with _damageForce at 4, a knock must be faster
    // than 2. One exactly at the threshold is ignored.
    if (collision.RelativeVelocity.SquaredLength() <= _damageForce) return;
    // The amount is 0 because a toilet's system counts blows and does not read it. A drone's part
    // has no system and goes straight on to its effects.
    if (_destructableSystem != nullptr) _destructableSystem->OnCollided(&collision, DamageType::Default, 0);
    for (const auto& particles : _bloodExpParticles) {
        if (!particles->IsPlaying()) particles->Play();
    }
    if (_onCollided) _onCollided();
}

// Applies no speed threshold, starts no particles and leaves _onCollided alone, so the listener
// hears of physical contacts only.
void CommonRagdollPart::OnCollided(const Collision* collision, DamageType type, float damage) {
    if (_destructableSystem != nullptr) _destructableSystem->OnCollided(collision, type, damage);
}

}  // namespace tarvelo::zorpfling
