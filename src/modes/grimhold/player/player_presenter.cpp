/*
 * Assembles the player from its parts and drives them. Construct wires stats, life state,
 * movement, target search, attack and weapons together; after that, each frame reads the input and
 * each fixed step moves first and attacks second. PlayerLifeState answers damage with a flash and
 * death with a clip, and raises the player again on a restart or at a wave's end.
 */
#include "modes/grimhold/player/player_presenter.h"

#include "engine/content/content_library.h"
#include "engine/core/game_object.h"
#include "modes/grimhold/hud/bar.h"
#include "modes/grimhold/player/character_blinker.h"
#include "modes/grimhold/weapons/player_attacker.h"

namespace tarvelo::grimhold {

using namespace engine;

PlayerLifeState::PlayerLifeState(CharacterBlinker& characterBlinker, IPlayerStatsDamage& statsHolder,
                                 ICharacterAnimator& characterAnimator, IGameRestart& gameStateHandler,
                                 IWaveEnd& waveEnd)
    : _characterBlinker(characterBlinker),
      _statsHolder(statsHolder),
      _characterAnimator(characterAnimator),
      _gameStateHandler(gameStateHandler) {
    // A wave's end runs OnRiseUp whether or not the player has died, so it has to suit a living
    // player too.
    waveEnd.WaveEnd().Subscribe(&characterBlinker, [this] { OnRiseUp(); });
}

void PlayerLifeState::OnDamaged() { _characterBlinker.Blink(); }

void PlayerLifeState::OnDead() {
    _isDead = true;
    _characterAnimator.TryPlayDeath();
    // Rising is left to the restart callback; until it or a wave's end comes, the player stays
    // dead.
    _gameStateHandler.OnRestart([this] { OnRiseUp(); });
}

void PlayerLifeState::OnRiseUp() {
    _isDead = false;
    // Replaces the recorded Death state, which is what lets CharacterMovement::FixedTick work
    // again.
    _characterAnimator.TryPlayIdle();
    _statsHolder.RiseUp();
}

PlayerPresenter::PlayerPresenter() = default;
PlayerPresenter::~PlayerPresenter() = default;

void PlayerPresenter::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields.Required("fireWeapons", _fireWeapons);
    fields.Required("selfCollisions", _selfCollisions);
    fields.Required("skeletonAnimation", _skeletonAnimation);
    fields.Required("animator", _animator);
    fields.Required("config", _config);
    fields.Required("movement", _movement);
    fields.Optional("aimSystem", _aimSystem);
    fields.Required("defaultAimPoint", _defaultAimPoint);
    fields.Optional("droneTargetPoint", _droneTargetPoint);
    fields.Required("wuiPoint", _wuiPoint);
    fields.Required("targetLayer", _targetLayer);
    fields.Required("characterBlinker", _characterBlinker);
}

// The order follows the dependencies: the searcher is made before the attacker that uses it, and
// the attacker and stats before the weapon handler that takes both.
void PlayerPresenter::Construct(shell::GrimholdZData& data, IInput& input, IGameRestart& gameRestart, IWaveEnd& waveEnd,
                                IBar& bar, IWeaponButtonsHandler* weaponButtonsHandler, IFactory& factory) {
    bar.Construct(_wuiPoint, true);
    _statsHolder = std::make_unique<PlayerStatsHolder>(*_config, *this, *data.PlayersShopValuesData);
    _lifeState = std::make_unique<PlayerLifeState>(*_characterBlinker, *_statsHolder, _animator, gameRestart, waveEnd);
    // Stats and life state need each other. The life state takes the stats in its constructor, so
    // the stats get the life state only now, in a second step.
    _statsHolder->Initialize(_lifeState.get(), &bar);
    _movement.Construct(input, _animator, _characterFlipper, *_statsHolder);
    _searcher = std::make_unique<NearEntitySearcher<EnemyType>>(Object(), _targetLayer, 0, _config->DetectionBoxSize,
                                                                _config->DetectionOffset);
    _playerAttacker = std::make_unique<PlayerAttacker>(Object(), _defaultAimPoint, _animator, _characterFlipper,
                                                       _aimSystem, *_searcher);
    _aimSystem.Construct(*_skeletonAnimation);
    const Ref<GameObject> parent = Object().Parent();
    _weaponHandler.Construct(data, Object(), _droneTargetPoint, parent, _fireWeapons, _selfCollisions,
                             _ownCollidersIgnor, weaponButtonsHandler, *_playerAttacker, factory, _movement,
                             *_statsHolder);
    // Set last, because the update hooks dereference the stats and the attacker, which are null
    // until the lines above have run.
    _isConstructed = true;
}

// Builds a new list on each call, in the order of _fireWeapons; its pointers do not own the
// weapons.
std::vector<IFireWeaponUpgrade*> PlayerPresenter::FireWeapons() const {
    std::vector<IFireWeaponUpgrade*> weapons;
    for (const Ref<FireWeaponPresenter>& weapon : _fireWeapons) weapons.push_back(weapon.Get());
    return weapons;
}

void PlayerPresenter::OnUpdate() {
    if (_isConstructed) _movement.Tick();
}

void PlayerPresenter::OnFixedUpdate() {
    if (!_isConstructed) return;
    // Also called for a dead player, where the animator's Death state makes it return early.
    _movement.FixedTick();
    if (!_statsHolder->IsAlive()) {
        // Repeated on each step while the player is dead, and skipped when no weapon is held. The
        // return below keeps the attacker from ticking.
        if (_playerAttacker->Weapon() != nullptr) _playerAttacker->Weapon()->OnDeactive();
        return;
    }
    _playerAttacker->FixedTick();
}

}  // namespace tarvelo::grimhold
