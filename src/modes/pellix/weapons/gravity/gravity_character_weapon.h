#pragma once

#include <optional>

#include "engine/physics/physics_world.h"
#include "modes/pellix/weapons/character_weapon.h"
#include "modes/pellix/weapons/gravity/gravity_pull_thrower.h"
#include "modes/pellix/weapons/gravity/line_rendere_animator.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::engine {
class Tween;
}

namespace tarvelo::pellix {

class Character;
class LevelService;
class PlayerInput;
struct GameComponents;

/// The gravity gun. One release catches what its beam is on, and the next throws that, which spends a charge.
class GravityCharacterWeapon : public shell::CoroutineHost<CharacterWeapon> {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(const GameComponents& game, LevelService& level, Character& character) override;

private:
    void OnLateUpdate() override;

    void OnPress();
    void OnRelease();
    void TryCatch();
    void OnCatched(bool success);
    void TryThrow();
    std::optional<engine::RayHit> CastCatchRay() const;

    GravityPullThrower _gravityPullThrower;
    LineRendereAnimator _animator;
    engine::Ref<engine::GameObject> _aimPoint;  // at the gun
    engine::Ref<engine::GameObject> _dirPoint;  // ahead of it

    engine::Ref<PlayerInput> _playerInput;
    bool _hasTarget = false;   // being pulled in or held
    bool _hasCatched = false;  // held
    engine::Ref<engine::Tween> _tween;
};

}  // namespace tarvelo::pellix
