#pragma once

#include "engine/core/routine.h"

namespace tarvelo::shell {
class ICoroutine;
}

namespace tarvelo::tolvern {

class IAmmoView;
class IPlayerAim;
class PlayerAnimator;

/// The rounds in the gun, and putting them back one at a time.
class Reloader : public engine::Tracked {
public:
    Reloader(int ammoCapacity, PlayerAnimator& animator, IPlayerAim& playerAim, IAmmoView& ammoView,
             shell::ICoroutine& coroutine);

    /// Only when rounds are missing.
    void Reload(float duration);
    void StopReload();
    void OnShooted();

    bool IsRunning() const { return static_cast<bool>(_current); }

    const int MaxAmmoCapacity;
    int AmmoCapacity;
    bool IsReloading = false;

private:
    engine::Routine Reloading(float duration);

    PlayerAnimator& _animator;
    shell::ICoroutine& _coroutine;
    IPlayerAim& _playerAim;
    IAmmoView& _ammoView;
    engine::Ref<engine::Coroutine> _current;
};

}  // namespace tarvelo::tolvern
