/*
 * Finds the ad's card among the world's objects and presses its buttons through the driver.
 */
#include "support/ads.h"

#include <stdexcept>

#include "driver/driver.h"
#include "engine/core/world.h"
#include "services/local/ad_card.h"

namespace tarvelo {
namespace {

constexpr double LongestVideo = 10;

}  // namespace

bool IsAdShown() { return static_cast<bool>(engine::Objects().Find<services::AdCard>()); }

void WatchAd(driver::Driver& player) {
    const auto isCompleted = [&player] { return player.IsShown("AdCard/Completed"); };
    // The card is looked for first, so without an ad this throws at once instead of waiting ten
    // seconds.
    if (!IsAdShown() || !player.WaitUntil(isCompleted, LongestVideo)) throw std::runtime_error("no video is playing");
    CloseAd(player);
}

void CloseAd(driver::Driver& player) {
    player.Tap("AdCard/CloseAd");
    player.RunFrames(1);
}

}  // namespace tarvelo
