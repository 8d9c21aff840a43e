#pragma once

#include "sandbox/core/game_componets.h"
#include "support/engine_test.h"

namespace tarvelo {

/// The shipped game, open on the sandbox's free map with the 200 coins of a first launch.
class SandboxPlay : public EngineTest {
protected:
    static constexpr float GroundY = -8.5F;

    void SetUp() override { OpenSandbox(); }
    void OpenSandbox();

    /// The library is worked by finger. Items go by the names on their tiles.
    void OpenPageOf(const std::string& item);

    /// Opens the item's page if need be, scrolls to its tile and taps that.
    void TapTile(const std::string& item);

    /// Goes back to the categories, which empties the hand.
    void ClosePage();

    /// Picks the item, taps it in at that world point and closes the page, so that things can be dragged.
    /// Empty if nothing was spawned. It has lived for a few frames when this returns.
    engine::Ref<engine::GameObject> Spawn(const std::string& item, engine::Vec2 worldPoint);

    /// Taps with whatever is in the hand. A point that is out of view or under the HUD is brought into view first.
    engine::Ref<engine::GameObject> TapWorld(engine::Vec2 worldPoint);

    void LookAt(engine::Vec2 worldPoint);
    void GiveCoins(int amount);
    int Coins() const;

    /// Puts an item of an event or the shop into the registry, and opens the sandbox again so that it shows.
    void UnlockItem(const std::string& item);

    static sandbox::GameComponets& Services();

private:
    void ScrollTo(engine::GameObject& entry);
};

}  // namespace tarvelo
