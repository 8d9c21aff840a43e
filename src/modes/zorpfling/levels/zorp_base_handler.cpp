/*
 * Starts a routine of its own for every touch, by trigger or by collision, and retires what
 * touched in two steps.
 */
#include "modes/zorpfling/levels/zorp_base_handler.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"

namespace tarvelo::zorpfling {

using namespace engine;

namespace {

constexpr float SecondsToLetGo = 1;
constexpr float SecondsToPutAway = 5;

}  // namespace

void ZorpBaseHandler::OnTriggerEnter(Collider& other) { StartCoroutine(PutAway(&other)); }

void ZorpBaseHandler::OnCollisionEnter(const Collision& collision) { StartCoroutine(PutAway(&collision.Other)); }

Routine ZorpBaseHandler::PutAway(Ref<Collider> collider) {
    co_await Seconds(SecondsToLetGo);
    // The object may be destroyed during either wait, so the reference is tested again after each.
    if (!collider) co_return;
    collider->SetEnabled(false);
    co_await Seconds(SecondsToPutAway);
    if (collider) collider->Object().SetActive(false);
}

}  // namespace tarvelo::zorpfling
