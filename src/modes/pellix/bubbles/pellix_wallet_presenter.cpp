/*
 * Hands itself to the coins beneath it and adds each collected price to the saved event data.
 */
#include "modes/pellix/bubbles/pellix_wallet_presenter.h"

#include "engine/core/game_object.h"
#include "modes/pellix/bubbles/buble_coin_presenter.h"
#include "shell/progress/minigame_data.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::pellix {

using namespace engine;

void PellixWalletPresenter::Construct(shell::SessionProgressService& progress) {
    _sessionProgressService = progress;
    // Coins are found once, here; one added under this object later would have no wallet.
    for (const auto& bubble : Object().GetComponentsInChildren<BubleCoinPresenter>()) bubble->Construct(*this);
}

void PellixWalletPresenter::OnCollected(int value) {
    // Works on a copy, so the total changes only when it is set back.
    shell::PellixEventData data = _sessionProgressService->PellixEventData();
    data.ThrowKnifeCoinsCount += value;
    _sessionProgressService->SetPellixEventData(data);
}

}  // namespace tarvelo::pellix
