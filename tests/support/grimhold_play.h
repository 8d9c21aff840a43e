#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "shell/progress/grimhold_data.h"
#include "support/services_test.h"

namespace tarvelo::grimhold {

class CompositeRoot;
class EnemyPresenter;
class EnemySpawnerPresenter;
class GameStateHandlerPresenter;
class PlayerPresenter;

class FireWeaponPresenter;
class BulletPresenter;

/// Counts the shots of a gun, and keeps their moments: a shot is a bullet of its pool coming out, as the pool lends
/// the same ones again and again.
class ShotClock {
public:
    explicit ShotClock(const FireWeaponPresenter& gun);

    /// Call once a frame.
    void Look();
    int Shots() const { return static_cast<int>(_shots.size()); }
    /// The shortest time between two shots: the gun's cadence while it fires on.
    double ShortestGap() const;
    bool HasPool() const { return !_pool.empty(); }

private:
    std::vector<engine::Ref<BulletPresenter>> _pool;
    std::vector<bool> _wasFlying;
    std::vector<double> _shots;
};

/// Plays the shipped base-defence scene with a thumb on the stick.
/// The first object of the scene of that name; throws if there is none.
engine::Ref<engine::GameObject> Named(std::string_view name);
/// Whether a shop's row of that name stands open, its opening tween done.
bool IsOpen(std::string_view row);

class GrimholdPlay : public ServicesTest {
protected:
    /// Fresh, from the menu's button; `taught`, as one who has been through the tutorial and no further.
    void OpenFromMenu(bool taught = false);
    /// As a player whose record is this, from the menu's button.
    void OpenWith(const shell::GrimholdZData& data, shell::GameMode mode = shell::GameMode::Default);

    /// A record on that day of a base, with the upper floors up to `builtUpTo` bought (1 is only the ground floor), of
    /// a player who has been through the tutorial.
    static shell::GrimholdZData RecordAt(int baseNumber, int wave, int currentDay, int allDays, int builtUpTo = 1);

    static CompositeRoot& Root();
    static PlayerPresenter& Hero();
    static GameStateHandlerPresenter& Days();
    static EnemySpawnerPresenter& Spawner();
    static shell::GrimholdZData& Record();
    static std::vector<engine::Ref<EnemyPresenter>> EnemiesAlive();
    static engine::Vec2 HeroPosition();
    static int Wallet();
    /// What has gone into the base's floors, built or not.
    static int PaidIntoFloors();

    /// Holds the stick that way, up to 1 long, until `ReleaseStick`.
    void HoldStick(engine::Vec2 direction);
    void ReleaseStick();
    /// Walks until the player stands within `tolerance` of that x, or fails after `seconds`.
    bool WalkTo(float x, double seconds = 10, float tolerance = 0.3F);

    /// Stands in the repair zone of each broken door of the ground floor until it is whole, and comes back to `x`.
    void RepairGroundDoors(float x);
    /// Walks right out of the base until the exit takes the player, or fails after `seconds`.
    bool WalkOut(double seconds = 20);
    void Fight();
    /// The dearest frame since the fight button was last tapped, in milliseconds.
    float WorstFrameOfTheFight() const;
    /// Keeps away from the nearest enemy, firing as the player goes, until the wave is over. False after `seconds`.
    bool KiteUntilTheWaveEnds(double seconds = 150, const std::function<void()>& eachStep = {});
    /// Until the fight is over, or fails after `seconds`.
    bool WaitForTheWaveEnd(double seconds = 120);

private:
    engine::Vec2 StickCentre();
    bool _isHolding = false;
    std::size_t _fightStarted = 0;
};

}  // namespace tarvelo::grimhold
