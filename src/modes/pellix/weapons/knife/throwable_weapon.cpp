/*
 * Connects the path drawing with the knife that flies along it. A completed path instantiates a
 * knife, blocks input and hides the knife in the hand; the knife's first contact then calls Shoot
 * and lifts the block. The sprite comes back on a timer of its own, so it doesn't wait for the
 * contact.
 */
#include "modes/pellix/weapons/knife/throwable_weapon.h"

#include <utility>

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "modes/pellix/levels/level_service.h"
#include "modes/pellix/player/character.h"
#include "modes/pellix/player/player_input.h"
#include "modes/pellix/scene/game_components.h"
#include "modes/pellix/weapons/knife/knife_projectile.h"
#include "modes/pellix/weapons/knife/projectile_path.h"

namespace tarvelo::pellix {

using namespace engine;

namespace {

constexpr float NextKnifeDelay = 1;  // seconds of real time

}  // namespace

void ThrowableWeapon::Describe(Fields& fields) {
    CharacterWeapon::Describe(fields);
    fields.Required("projectileTemplate", _projectileTemplate);
    fields.Required("spriteRenderer", _spriteRenderer);
    fields.Required("projectilePath", _projectilePath);
}

void ThrowableWeapon::Construct(const GameComponents& game, LevelService& level, Character& character) {
    CharacterWeapon::Construct(game, level, character);
    _playerInput = game.PlayerInput;
    OnThrowCallback = [this] { _character->OnThrow(); };
    OnContactCallback = [this] { _character->CheckBulletCounter(); };
    _projectilePath->Construct(*_playerInput);
    _projectilePath->PathCompleted.Subscribe(this, &ThrowableWeapon::OnPathCompleted);
}

void ThrowableWeapon::OnPathCompleted(const std::vector<Vec2>& points) {
    Throw(points);
    _playerInput->SetBlock(true);
    _spriteRenderer->SetEnabled(false);

    // Shoot runs at the contact, so the knife just thrown still counts here: 1 left means that
    // none follows it.
    const bool wasLast = BulletsLeft() <= 1;
    if (wasLast) return _projectilePath->ProhibitDrawing();
    // CanShoot is asked when the delay ends, not now, so the sprite follows the state of that
    // moment.
    Tweens().DelayedCall(NextKnifeDelay, [this] { _spriteRenderer->SetEnabled(CanShoot()); });
}

void ThrowableWeapon::Throw(std::vector<Vec2> points) {
    _isActive = true;
    OnThrowCallback();
    // The first drawn point gives way to the weapon's own position, so the flight begins at the
    // hand. The vector is a copy, and never empty, as paths have at least two points.
    points.front() = Object().Position();
    const Ref<KnifeProjectile> knife = Instantiate(_projectileTemplate, points.front(), 0, _level);
    knife->Construct(std::move(points));

    // Both events lead to the same handler, and whichever comes first settles the throw.
    const auto onContact = [this, knife] { OnContact(*knife); };
    knife->LastPointReached.Subscribe(this, onContact);
    knife->OnHitted.Subscribe(this, onContact);
}

void ThrowableWeapon::OnContact(KnifeProjectile& knife) {
    // A knife that flies on past its path's end counts no more, even while the next one flies.
    knife.LastPointReached.Unsubscribe(this);
    knife.OnHitted.Unsubscribe(this);
    if (!_isActive) return;
    Shoot(Object().Position(), Object().Right());
    _playerInput->SetBlock(false);
    OnContactCallback();
    _isActive = false;
}

}  // namespace tarvelo::pellix
