/*
 * Starts the level's waves with the level itself as coroutine host and, when they are done, passes
 * the win to the HUD and then to the player.
 */
#include "modes/tolvern/levels/level_presenter.h"

#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "modes/tolvern/scene/composite_root_tolvern.h"

namespace tarvelo::tolvern {

using namespace engine;

void LevelPresenter::Describe(Fields& fields) {
    fields.Required("levelConfig", _levelConfig);
    fields.Required("spawn", _spawn);
}

void LevelPresenter::Construct(ITolvernHUD& hud, const IFactory& factory, CompositeRootTolvern& compositeRoot) {
    _hud = hud;
    _player = compositeRoot.Player();
    _spawn.Constuct(compositeRoot, _levelConfig->Waves(), factory, *this, [this] { OnAllWavesEnd(); });
    _spawn.Start();
    _hud->SetGrenadesCount(_levelConfig->GrenadeCountData());
}

void LevelPresenter::OnAllWavesEnd() {
    // exchange returns the old value, so a second call ends here.
    if (std::exchange(_gameIsEnd, true)) return;
    // Told first, so GameWin is already up when OnWin runs, unless a defeat is showing.
    _hud->OnAllEnemieDead();
    _player->OnWin();
}

}  // namespace tarvelo::tolvern
