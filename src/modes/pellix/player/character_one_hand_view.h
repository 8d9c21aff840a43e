#pragma once

#include <vector>

#include "engine/core/math.h"
#include "modes/pellix/player/character_base_view.h"
#include "modes/pellix/player/player_input.h"

namespace tarvelo::pellix {

/// Aims by turning `figure` to face the finger and its `rotatables` to point at it. They sink back after a shot.
class CharacterOneHandView : public CharacterBaseView {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;

    void StartAiming(engine::Vec2 point);
    void Aiming(engine::Vec2 point) override;
    /// After a catch the arm stays where it points.
    void StopAiming(InputState state);

private:
    struct Offset {
        engine::Ref<engine::GameObject> Target;
        float Rotation;  // at rest
    };

    void LowerArms() const;

    float _aimAngleOffset = 120;  // where an arm points when it is not turned
    float _delay = 0.5F;          // seconds of real time
    engine::Ref<engine::GameObject> _figure;
    std::vector<engine::Ref<engine::GameObject>> _rotatables;

    std::vector<Offset> _offsets;
};

}  // namespace tarvelo::pellix
