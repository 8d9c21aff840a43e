#pragma once

namespace tarvelo::driver {
class Driver;
}

namespace tarvelo {

/// Whether the card of an interstitial or of a video covers the game.
bool IsAdShown();

// Both throw when there is no ad, and return once the game has heard that it closed.

/// Sits through a video, and collects its reward.
void WatchAd(driver::Driver& player);

/// Closes an interstitial, or a video before its end.
void CloseAd(driver::Driver& player);

}  // namespace tarvelo
