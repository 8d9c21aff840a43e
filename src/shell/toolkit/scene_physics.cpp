/*
 * Lays a preset over the global layer matrix and later writes the saved matrix back. The copy has
 * to be taken before the preset is applied, or the preset itself would be restored.
 */
#include "shell/toolkit/scene_physics.h"

#include "engine/content/content_library.h"
#include "engine/physics/physics_world.h"

namespace tarvelo::shell {

using namespace engine;

namespace {

void Apply(const std::vector<ScenePhysicsPreset::LayerState>& matrix) {
    for (const auto& pair : matrix) Physics().SetLayersCollide(pair.Layer1, pair.Layer2, pair.State);
}

}  // namespace

void ScenePhysics::Describe(Fields& fields) { fields.Required("preset", _preset); }

void ScenePhysics::Initialize() {
    // A repeated `Initialize` keeps the first copy, since by then the preset is in force.
    if (_cache.Matrix().empty()) _cache.SetCachedMatrix(ScenePhysicsPreset::CopyFromMainMatrix());
    Apply(_preset->GetMatrix());
}

void ScenePhysics::OnDestroy() { Apply(_cache.Matrix()); }

}  // namespace tarvelo::shell
