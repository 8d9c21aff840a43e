#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/config.h"
#include "engine/storage/nested.h"
#include "modes/grimhold/base/guid_object.h"
#include "modes/grimhold/days/tutor_info.h"
#include "modes/grimhold/doors/door_damage_handler.h"
#include "modes/grimhold/doors/door_fix_handler.h"
#include "modes/grimhold/doors/props_stats_holder.h"
#include "modes/grimhold/player/player_presenter.h"
#include "modes/grimhold/scene/factory.h"
#include "shell/toolkit/coroutine_host.h"
#include "shell/toolkit/setup_own_colliders_ignor.h"

namespace tarvelo::engine {
class Collider;
class SpriteRenderer;
}  // namespace tarvelo::engine

namespace tarvelo::grimhold {

class DoorPart;

/// What an open door shows in its frame: the door swung aside whole, split, or only its splinters.
class OpenDoorView : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Show(int damagedParts, int allParts);
    /// The picture that is shown, if any.
    engine::Ref<engine::GameObject> Shown() const;

private:
    engine::Ref<engine::GameObject> _fullDoor;
    engine::Ref<engine::GameObject> _halfDoor;
    engine::Ref<engine::GameObject> _brokenDoor;
};

/// A door of the base: enemies beat on it until its planks are gone, the player mends it between fights, and the
/// ground-floor one opens when the base is won.
class DoorPresenter : public shell::CoroutineHost<Entity<PropsType>>, public IStats, public ITutorInfo {
public:
    DoorPresenter();
    ~DoorPresenter() override;

    void Describe(engine::Fields& fields) override;
    void Construct(engine::Nested<shell::DoorUpgradeData> record);
    void OnOpen(bool isOpen);

    const std::string& Guid() const;
    IStatsValue& StatsValue() override { return *_stats; }
    IStatsDamage& StatsDamage() override { return *_stats; }
    IStatsUpgrade& StatsUpgrade() { return *_stats; }
    PropsStatsHolder& Stats() { return *_stats; }
    bool IsBroken() const { return FixHandler->IsBroken(); }
    /// For the tutorial: some plank is down; the player stands in the repair zone.
    bool IsPredicatedReached() const override { return IsBroken(); }
    bool IsPredicatedStarted() const override { return FixHandler->FixStarted(); }

    const std::vector<engine::Ref<DoorPart>>& Parts() const { return _doorParts; }
    /// The planks that are down, the last broken on top.
    const std::vector<engine::Ref<DoorPart>>& BrokenParts() const { return _brokenParts; }
    engine::Ref<engine::Collider> DamageCollider() const { return _damageCollider; }
    engine::Ref<engine::Collider> RepairZoneTrigger() const { return _repairZoneTrigger; }
    engine::Ref<engine::Collider> PlayerBarrier() const { return _playerBarrier; }
    engine::Ref<engine::SpriteRenderer> FixIcon() const { return _fixIconRenderer; }
    engine::Ref<grimhold::OpenDoorView> OpenDoorView() const { return _openDoorView; }

    engine::Ref<DoorFixHandler> FixHandler;
    std::unique_ptr<grimhold::RepairView> RepairView;

private:
    engine::Vec2 _direction{1, 0};
    engine::Config<PropsStatsConfig> _config;
    std::vector<engine::Ref<DoorPart>> _doorParts;
    engine::Ref<grimhold::OpenDoorView> _openDoorView;
    engine::Ref<engine::Collider> _damageCollider;
    engine::Ref<engine::Collider> _repairZoneTrigger;
    engine::Ref<engine::Collider> _playerBarrier;
    GUIDObject _guidObject;  // the door's place, named the same in every base
    engine::Ref<engine::SpriteRenderer> _fixIconRenderer;
    std::vector<engine::Ref<engine::Collider>> _selfColliders;
    DoorDamageHandler _damageHandler;
    shell::SetupOwnCollidersIgnor _collidersIgnor;
    std::unique_ptr<PropsStatsHolder> _stats;
    std::vector<engine::Ref<DoorPart>> _brokenParts;
};

}  // namespace tarvelo::grimhold
