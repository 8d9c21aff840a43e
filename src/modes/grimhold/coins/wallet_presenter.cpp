/*
 * Holds the coin count and passes every change on through Show, first to the saved record, then to
 * the view.
 */
#include "modes/grimhold/coins/wallet_presenter.h"

namespace tarvelo::grimhold {

void WalletPresenter::Construct(shell::WalletData& data, IWalletView& walletView) {
    _data = &data;
    _walletView = &walletView;
    _count = data.Value;
    Show();
}

void WalletPresenter::Add(int value) {
    // Zero and negative amounts are dropped, so spending has to go through Remove.
    if (value <= 0) return;
    _count += value;
    Show();
}

// Expects CanBuy to have said yes, as the price is not checked again here.
void WalletPresenter::Remove(int price) {
    _count -= price;
    Show();
}

void WalletPresenter::Show() {
    if (_data != nullptr) _data->Value = _count;
    if (_walletView != nullptr) _walletView->OnUpdated(_count);
}

}  // namespace tarvelo::grimhold
