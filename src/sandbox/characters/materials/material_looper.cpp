/*
 * Repeats a material's touch every half second until it is stopped or either object is gone.
 */
#include "sandbox/characters/materials/material_looper.h"

#include "engine/physics/collider.h"
#include "sandbox/characters/materials/materials_handler_interface.h"
#include "sandbox/characters/materials/physicle_material.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float ActonTime = 0.5F;
constexpr float RandomRange = 0.5F;

}  // namespace

void MaterialLooper::Start(Collider& collider, PhysicleMaterial& material) {
    if (!_current) _current = _host.StartCoroutine(Loop(collider, material));
}

Routine MaterialLooper::Loop(Ref<Collider> collider, Ref<PhysicleMaterial> material) {
    // Waits first, because the touch that started the loop has already acted.
    co_await Seconds(ActonTime);
    while (material && collider) {
        // Passing false keeps the repeated touch from asking for another loop.
        _handler.OnCollided(*collider, *material, RandomRange, false);
        co_await Seconds(ActonTime);
    }
}

}  // namespace tarvelo::sandbox
