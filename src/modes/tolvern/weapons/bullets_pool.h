#pragma once

#include <vector>

#include "engine/content/template.h"

namespace tarvelo::engine {
class Collider;
}

namespace tarvelo::shell {
class ISetupOwnCollidersIgnore;
}

namespace tarvelo::tolvern {

class BulletPresenter;

class IBulletsPool {
public:
    virtual ~IBulletsPool() = default;
    virtual bool TryGetBullet(engine::Ref<BulletPresenter>& bullet) const = 0;
};

/// A fixed number of bullets, made at the start and never more.
class BulletsPool : public IBulletsPool {
public:
    BulletsPool(const engine::Template<BulletPresenter>& bullet, engine::Ref<engine::GameObject> container,
                engine::Ref<engine::GameObject> entityParent,
                const std::vector<engine::Ref<engine::Collider>>& playerColliders,
                const shell::ISetupOwnCollidersIgnore& collidersIgnore, int count);

    /// The first that is not out.
    bool TryGetBullet(engine::Ref<BulletPresenter>& bullet) const override;

private:
    std::vector<engine::Ref<BulletPresenter>> _bulletsPool;
};

}  // namespace tarvelo::tolvern
