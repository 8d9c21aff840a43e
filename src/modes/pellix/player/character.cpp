/*
 * Passes the player's finger on to the aim view and the weapon. Construct must come before
 * Initialize, which hands the stored game components and level to the weapon. While the weapon can
 * shoot, the finger steers the aim; a release ends the aim, may fire, and then checks whether
 * anything is left to fire.
 */
#include "modes/pellix/player/character.h"

#include "engine/animation/skeleton/state_animator.h"
#include "engine/content/fields.h"
#include "modes/pellix/levels/level_service.h"
#include "modes/pellix/player/character_one_hand_view.h"
#include "modes/pellix/scene/game_components.h"
#include "modes/pellix/sound/audio_facades.h"
#include "modes/pellix/sound/pellix_audio.h"
#include "modes/pellix/weapons/character_weapon.h"

namespace tarvelo::pellix {

using namespace engine;

void Character::Describe(Fields& fields) {
    fields.Required("audioFacade", _audioFacade);
    fields.Required("aimable", _aimable);
    fields.Required("animator", _animator);
    fields.Required("weapon", _weapon);
}

void Character::Construct(const GameComponents& game, LevelService& level, Vec2 position) {
    _gameComponents = game;
    _levelService = level;
    _audioFacade->Construct(*game.PellixAudioService);
    Object().SetPosition(position);
}

void Character::Initialize() { _weapon->Construct(_gameComponents, *_levelService, *this); }

void Character::SetHandSelection() const {
    _aimable->SetEnabled(true);
    _aimable->Initialize();
    _audioFacade->PlayPistolStart();
}

void Character::StartAiming(Vec2 point) const {
    if (_weapon->CanShoot()) _aimable->StartAiming(point);
}

void Character::RotateHand(Vec2 point) const {
    if (_weapon->CanShoot()) _aimable->Aiming(point);
}

// The aim ends even when the weapon is empty. Only a weapon that fires on release shoots from
// here, but the charge check runs for all of them, so a release with none left starts the level's
// failure.
void Character::Shoot(InputState state) const {
    _aimable->StopAiming(state);
    if (_weapon->CanShoot() && _weapon->FiresOnRelease()) OnShooted();
    CheckBulletCounter();
}

// Drops the aim without firing or checking the charges.
void Character::StopAiming() const { _aimable->StopAiming(InputState::Disable); }

void Character::OnShooted() const {
    _audioFacade->PlayShot();
    _animator->SetTrigger("shoot");
    // After a release the laser's object is already switched off, but it keeps its pose, so the
    // shot follows the last aim.
    _weapon->Shoot(_aimable->GetGunPosition(), _aimable->GetGunDirection());
}

// Plays the sound and the animation only; unlike OnShooted, it does not call the weapon.
void Character::OnThrow() const {
    _audioFacade->PlayShot();
    _animator->SetTrigger("throw");
}

void Character::CheckBulletCounter() const {
    if (!_weapon->CanShoot()) _levelService->PreFailLevel();
}

}  // namespace tarvelo::pellix
