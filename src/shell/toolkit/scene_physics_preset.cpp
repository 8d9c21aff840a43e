/*
 * Lists the physics world's layer pairs with their collision state, and lays a preset's own
 * entries over that list. Copied pairs and pairs read from content both put the lower layer first,
 * so that plain equality can match them.
 */
#include "shell/toolkit/scene_physics_preset.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/physics/physics_world.h"

namespace tarvelo::shell {

using namespace engine;

namespace {

constexpr int _layersCount = 31;

bool IsNamed(int layer) { return Physics().LayerName(layer).find_first_not_of(' ') != std::string::npos; }

}  // namespace

std::vector<ScenePhysicsPreset::LayerState> ScenePhysicsPreset::CopyFromMainMatrix() {
    std::vector<LayerState> matrix;
    for (int first = 0; first < _layersCount; ++first) {
        // Starting at `first` gives each pair once and includes a layer with itself: named layers
        // 0 and 3 yield (0,0), (0,3) and (3,3).
        for (int second = first; second < _layersCount; ++second) {
            if (IsNamed(first) && IsNamed(second))
                matrix.push_back({first, second, Physics().LayersCollide(first, second)});
        }
    }
    return matrix;
}

void ScenePhysicsPreset::Describe(Fields& fields) { fields.Optional("cache", _cache); }

std::vector<ScenePhysicsPreset::LayerState> ScenePhysicsPreset::GetMatrix() const {
    std::vector<LayerState> matrix = CopyFromMainMatrix();
    for (LayerState& pair : matrix) {
        // The first matching entry wins. An entry for an unnamed layer matches nothing and has no
        // effect.
        const auto wanted = std::ranges::find(_cache, pair);
        if (wanted != _cache.end()) pair.State = wanted->State;
    }
    return matrix;
}

void ReadValue(const Value& value, ScenePhysicsPreset::LayerState& result) {
    const std::optional<Value> first = value.Member("layer1");
    const std::optional<Value> second = value.Member("layer2");
    const std::optional<Value> state = value.Member("state");
    if (!first || !second || !state) value.Expected("layer1, layer2 and state");

    // Content may name the layers in either order: 9 and 4 are stored as 4 and 9, the order that
    // `GetMatrix` looks for.
    const auto [lower, higher] = std::minmax({ReadLayer(*first), ReadLayer(*second)});
    result = {lower, higher, state->As<bool>()};
}

}  // namespace tarvelo::shell
