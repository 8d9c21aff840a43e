/*
 * Decides how a level ends by listening to the bus for wins, losses and revives. Each listener
 * keeps its own lost flag, set by a loss and cleared by a revive. Whichever end comes first shuts
 * out the other: a win for good, a loss until the revive.
 */
#include "sandbox/scene/rules/end_listeners.h"

#include "sandbox/core/signal_bus.h"
#include "sandbox/scene/levels/level_set_up.h"
#include "sandbox/scene/levels/location_loader.h"
#include "sandbox/scene/progress/data_loader.h"
#include "sandbox/scene/rules/revive_system.h"
#include "sandbox/scene/windows/lose_window.h"
#include "sandbox/scene/windows/win_window.h"

namespace tarvelo::sandbox {

using namespace engine;

WinListener::WinListener(SignalBus& signalBus, WinWindow& winWindow, LocationLoader& locationLoader,
                         DataLoader& dataLoader)
    : _signalBus(signalBus), _winWindow(winWindow), _locationLoader(locationLoader), _dataLoader(dataLoader) {
    signalBus.Win.Subscribe(this, &WinListener::OnWin);
    signalBus.Lose.Subscribe(this, [this] { _isLost = true; });
    signalBus.Revived.Subscribe(this, [this] { _isLost = false; });
}

void WinListener::OnWin() {
    // The subscription stays in place here, so a win after a revive still counts. Past this line
    // it is dropped, so the window opens for one win only.
    if (_isLost) return;
    _signalBus->Win.Unsubscribe(this);
    _winWindow->Open();
    _signalBus->SetCompleteLevel({_locationLoader->CurrentLevel()});
    _dataLoader->Save();
}

LoseListener::LoseListener(SignalBus& signalBus, LevelSetUp& levelSetUp, LoseWindow& loseWindow,
                           ReviveSystem& reviveSystem, DataLoader& dataLoader)
    : _signalBus(signalBus),
      _levelSetUp(levelSetUp),
      _loseWindow(loseWindow),
      _reviveSystem(reviveSystem),
      _dataLoader(dataLoader) {
    signalBus.Win.Subscribe(this, &LoseListener::OnWin);
    signalBus.Lose.Subscribe(this, &LoseListener::OnLoseGame);
    signalBus.Revived.Subscribe(this, [this] { _isLost = false; });
}

void LoseListener::OnWin() {
    // A wreck that slides over the finish has not won.
    if (!_isLost) _signalBus->Lose.Unsubscribe(this);
}

// Until a revive clears the flag, further losses return early, without another save or window.
void LoseListener::OnLoseGame() {
    // One blast may take both the bike and its rider.
    if (std::exchange(_isLost, true)) return;
    _dataLoader->Save();
    _loseWindow->Open();
    OffersRevive() ? _loseWindow->ShowRevive() : _loseWindow->ShowResult();
}

bool LoseListener::OffersRevive() const {
    const LevelConfig& level = *_levelSetUp->CurrentLevelConfig();
    // A level that limits revives to checkpoints offers none until the revive system has stored
    // one; otherwise OfferRevive alone decides.
    return level.OfferRevive && (!level.ReviveOnlyAtCheckPoints || _reviveSystem->HaveCheckPoint());
}

}  // namespace tarvelo::sandbox
