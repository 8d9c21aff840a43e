/*
 * Connects the figure's parts and carries events between them. Damage that empties the stats comes
 * back as OnDie, which halts the spawner and the gun and hands the HUD a callback for the revive.
 * A full rage meter comes back as faster fight stats, and an empty one restores them.
 */
#include "modes/tolvern/player/player_presenter.h"

#include "engine/content/fields.h"
#include "modes/tolvern/scene/composite_root_tolvern.h"
#include "shell/input/input_root.h"

namespace tarvelo::tolvern {

using namespace engine;

void PlayerPresenter::Describe(Fields& fields) {
    fields.Required("grenadesThrower", _grenadesThrower);
    fields.Required("animator", _animator);
    fields.Required("attacker", _attacker);
    fields.Required("stats", _stats);
    fields.Required("aim", _aim);
    fields.Optional("rage", _rage);
}

void PlayerPresenter::Construct(CompositeRootTolvern& compositeRoot, IAmmoView& ammoView, IEnemySpawner& spawn,
                                ICameraShaker& cameraShaker, IConsumeItemsMenu& consumeItemsMenu, ITolvernHUD& hUD,
                                ITolvernGameState& gameState) {
    // Stored before the stats receive their death callback, because OnDie uses the HUD and the
    // spawner.
    _hUD = hUD;
    _spawn = spawn;
    _compositeRoot = compositeRoot;
    _aim.Construct(_animator, _attacker, compositeRoot.Camera(), _stats, compositeRoot.InputRoot(), consumeItemsMenu,
                   gameState);
    _grenadesThrower.Construct(compositeRoot, compositeRoot.Factory());
    _stats.Construct(hUD, _animator, [this] { OnDie(); });
    _animator.Construct(_stats);
    _attacker.Weapon().Construct(Object(), _animator, _aim, ammoView, *this, cameraShaker, *this);
    _rage.Construct(
        *this, [this] { OnRageFull(); }, [] {}, [this] { OnRageEmpty(); });
    _animator.PlayIdle();
}

void PlayerPresenter::OnWin() {
    _animator.PlayIdle();
    _attacker.StopShootOnDie();
}

void PlayerPresenter::OnDie() {
    _spawn->Stop();
    // The HUD has to keep this callback for later. PlayerStats::TryDie marks the figure dead after
    // OnDie returns, so a revive run inside this call would be undone.
    _hUD->OnPlayerDead([this] { OnRevived(); });
    _attacker.StopShootOnDie();
}

void PlayerPresenter::OnRevived() {
    // Comes first because it clears the death flag, and PlayIdle does nothing while the figure is
    // dead.
    _stats.OnRevived();
    _animator.PlayIdle();
    // A gun that died empty would never fire again.
    _attacker.Weapon().ResumeReload();
    _spawn->Continue();
}

void PlayerPresenter::OnRageFull() {
    // Rage can't fill again before it has drained, so the multiplier applies once per fill. With
    // the default config, reload goes from 0.5 to 0.25 and the time between shots from 1 to 0.5.
    _stats.IncreaseReloadSpeed(_stats.Config().RageStateMultiplier);
    _stats.IncreaseAttackSpeed(_stats.Config().RageStateMultiplier);
}

void PlayerPresenter::OnRageEmpty() { _stats.SetDefaultFightStats(); }

}  // namespace tarvelo::tolvern
