#pragma once

#include "sandbox/core/draggable.h"
#include "sandbox/core/tarvelo_entity.h"

namespace tarvelo::sandbox {

class TitanFlamethrowerPresenter;

/// Makes a puppet a titan: it has a flamethrower for an arm, and nothing can be spawned inside it.
class TitanPresenter : public TarveloEntity, public ISpawnBlocker {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(sandbox::GameComponets& gameComponets) override;

private:
    engine::Ref<TitanFlamethrowerPresenter> _titanWeapon;
};

}  // namespace tarvelo::sandbox
