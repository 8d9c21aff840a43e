#pragma once

#include <functional>
#include <vector>

#include "engine/content/template.h"
#include "engine/core/math.h"
#include "modes/pellix/weapons/character_weapon.h"

namespace tarvelo::engine {
class SpriteRenderer;
}

namespace tarvelo::pellix {

class Character;
class KnifeProjectile;
class LevelService;
class PlayerInput;
class ProjectilePath;
struct GameComponents;

/// Throws a knife along each path that is drawn. Its charge is spent, and input is free again,
/// when it first hits something or comes to the path's end.
class ThrowableWeapon : public CharacterWeapon {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(const GameComponents& game, LevelService& level, Character& character) override;

private:
    void OnPathCompleted(const std::vector<engine::Vec2>& points);
    void Throw(std::vector<engine::Vec2> points);
    void OnContact(KnifeProjectile& knife);

    engine::Template<KnifeProjectile> _projectileTemplate;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;  // the knife in the hand
    engine::Ref<ProjectilePath> _projectilePath;

    engine::Ref<PlayerInput> _playerInput;
    bool _isActive = false;  // a knife is in flight, and has neither hit anything nor come to the path's end
    std::function<void()> OnThrowCallback;
    std::function<void()> OnContactCallback;
};

}  // namespace tarvelo::pellix
