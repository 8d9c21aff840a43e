#pragma once

#include "sandbox/core/tarvelo_entity.h"

namespace tarvelo::sandbox {

/// Marks the top of a puzzle.
class PuzzleLevel : public engine::Component {};

/// Marks a puzzle that pays stars. The budget for them is in its `LevelRewardConditions`.
class PuzzleLevelTarveloReward : public engine::Component {};

/// Holds the camera on the rectangle of `size` around its object, whatever the shape of the screen.
class PuzzleView : public TarveloEntity {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnLateUpdate() override;

    engine::Vec2 _size;
};

}  // namespace tarvelo::sandbox
