/*
 * Counts the gun's rounds and puts them back one by one in a coroutine, telling the ammo view of
 * each change. _current is held while that coroutine runs: it bars a second one, lets StopReload
 * end it, and is cleared by the coroutine itself when the gun is full.
 */
#include "modes/tolvern/weapons/reloader.h"

#include "modes/tolvern/player/player_animator.h"
#include "modes/tolvern/player/player_interfaces.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::tolvern {

using namespace engine;

namespace {

constexpr float FirstWait = 0.5F;  // of a round's duration

}  // namespace

Reloader::Reloader(int ammoCapacity, PlayerAnimator& animator, IPlayerAim& playerAim, IAmmoView& ammoView,
                   shell::ICoroutine& coroutine)
    : MaxAmmoCapacity(ammoCapacity),
      AmmoCapacity(ammoCapacity),
      _animator(animator),
      _coroutine(coroutine),
      _playerAim(playerAim),
      _ammoView(ammoView) {
    _ammoView.Construct(MaxAmmoCapacity);
}

void Reloader::Reload(float duration) {
    // One reload at a time, or the rounds would come back twice as fast.
    if (AmmoCapacity == MaxAmmoCapacity || _current) return;
    _current = _coroutine.StartCoroutine(Reloading(duration));
}

void Reloader::StopReload() {
    if (!_current) return;
    // Rounds already back stay; a later Reload begins with the first wait again.
    _coroutine.StopCoroutine(_current);
    _current = nullptr;
}

void Reloader::OnShooted() {
    AmmoCapacity -= 1;
    _ammoView.OnValueChanged(AmmoCapacity, MaxAmmoCapacity);
}

Routine Reloader::Reloading(float duration) {
    // At 0.5 seconds a round this waits 0.25 first, then 0.5 for each, so an empty gun of 8 is
    // full after 4.25.
    co_await RealSeconds(duration * FirstWait);
    while (AmmoCapacity < MaxAmmoCapacity) {
        _animator.PlayReload();
        IsReloading = true;
        co_await RealSeconds(duration);
        AmmoCapacity += 1;
        _ammoView.OnValueChanged(AmmoCapacity, MaxAmmoCapacity);
        _animator.PlayIdle();
        IsReloading = false;
    }
    _current = nullptr;
}

}  // namespace tarvelo::tolvern
