#pragma once

#include "sandbox/scene/puzzles/level_end_conditions.h"

namespace tarvelo::sandbox {

class LevelAmmoUI;
class PuzzleRangePickableWeapon;

/// The shots that a puzzle has left.
class LevelAmmo : public engine::Component {
public:
    engine::Event<int> AmountUpdated;
    engine::Event<> OutOfAmmo;

    void Describe(engine::Fields& fields) override;

    /// Never below zero.
    int CurrentAmmo() const { return _currentAmmo; }
    void SetCurrentAmmo(int amount);
    bool HasAmmo() const { return _currentAmmo > 0; }

    void SpendAmmo(int amount) { SetCurrentAmmo(_currentAmmo - amount); }
    void AddAmmo(int amount) { SetCurrentAmmo(_currentAmmo + amount); }

private:
    void OnStart() override { SetCurrentAmmo(_startAmmo); }

    int _startAmmo = 0;
    int _currentAmmo = 0;
};

/// Charges for each shot, and loses the puzzle once the last one has had time to do its work.
/// It must come before the `LevelAmmo`, to hear of the starting amount.
class LevelAmmoController : public engine::Component,
                            public IPuzzleLevelLoseCondition,
                            public IPuzzleLevelReviveReaction {
public:
    void Describe(engine::Fields& fields) override;

    void OnRevive() override;

private:
    void OnStart() override;

    void OnOutOfAmmo();

    float _loseAmmoDelay = 2;  // seconds of game time
    int _reviveAmmo = 0;
    engine::Ref<LevelAmmo> _ammo;
    engine::Ref<PuzzleRangePickableWeapon> _weapon;
    engine::Ref<LevelAmmoUI> _ammoUI;
};

}  // namespace tarvelo::sandbox
