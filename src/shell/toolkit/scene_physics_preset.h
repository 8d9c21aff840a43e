#pragma once

#include <vector>

namespace tarvelo::engine {
class Fields;
class Value;
}  // namespace tarvelo::engine

namespace tarvelo::shell {

/// Which layers collide in a scene. In content: `cache: [{layer1: Bullet, layer2: Prop, state: false}]`.
class ScenePhysicsPreset {
public:
    /// Whether two layers collide. The lower one comes first.
    struct LayerState {
        int Layer1 = 0;
        int Layer2 = 0;
        bool State = true;

        /// The same pair, whatever its state.
        bool operator==(const LayerState& other) const { return Layer1 == other.Layer1 && Layer2 == other.Layer2; }
    };

    /// Every pair of named layers as it stands now. The last layer is left out.
    static std::vector<LayerState> CopyFromMainMatrix();

    void Describe(engine::Fields& fields);

    const std::vector<LayerState>& Matrix() const { return _cache; }
    void SetCachedMatrix(std::vector<LayerState> matrix) { _cache = std::move(matrix); }

    /// The present matrix, with this preset's state for each pair that it lists.
    std::vector<LayerState> GetMatrix() const;

private:
    std::vector<LayerState> _cache;
};

void ReadValue(const engine::Value& value, ScenePhysicsPreset::LayerState& result);

}  // namespace tarvelo::shell
