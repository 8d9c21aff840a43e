/*
 * Defines the toilet as a component that owns its damage system and refers to its body parts.
 * Parts report hits to the system, and the system's death callback leads back to the level given
 * to Construct.
 */
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "modes/zorpfling/drones/ragdoll_type.h"
#include "modes/zorpfling/enemies/zorp_enemy_destructable_system.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::zorpfling {

class CommonRagdollPart;
class IZorpLevelPresenter;

/// A designer's tag; nothing depends on it.
enum class ZorpEnemyType { Default, Toliet1, Toliet2, Toliet3, Toliet4, Toliet5, Toliet6, Toliet7, TolietBoss };

/// A toilet of a level, which tells the level when it dies.
class ZorpEnemyPresenter : public shell::CoroutineHost<>, public IItemType<ZorpEnemyType>, public IItem {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(IZorpLevelPresenter& level, ISoundMaster* soundMaster);

    ZorpEnemyType Type() const override { return _type; }
    // This and CommonDestructable() return the same object under two interfaces: one to read
    // health and death, the other to deal damage.
    IZorpDestructableSystem& ZorpDestructable() { return _destructableSystem; }
    IDestructable& CommonDestructable() { return _destructableSystem; }

private:
    std::vector<engine::Ref<CommonRagdollPart>> _parts;
    // Held by value, because the parts keep its address: it lives as long as the presenter.
    ZorpEnemyDestructableSystem _destructableSystem;
    IZorpLevelPresenter* _zorpLevelPresenter = nullptr;
    ZorpEnemyType _type = ZorpEnemyType::Default;
};

}  // namespace tarvelo::zorpfling
