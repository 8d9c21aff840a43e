/*
 * Makes all the bullets up front and lends them out by their active flag. There is no list of
 * those in use: an inactive bullet is free, and launching it makes it taken until Bullet puts it
 * away and deactivates it.
 */
#include "modes/tolvern/weapons/bullets_pool.h"

#include "engine/core/game_object.h"
#include "modes/tolvern/weapons/bullet_presenter.h"
#include "shell/toolkit/setup_own_colliders_ignor.h"

namespace tarvelo::tolvern {

using namespace engine;

BulletsPool::BulletsPool(const Template<BulletPresenter>& bullet, Ref<GameObject> container,
                         Ref<GameObject> entityParent, const std::vector<Ref<Collider>>& playerColliders,
                         const shell::ISetupOwnCollidersIgnore& collidersIgnore, int count) {
    std::vector<Ref<Collider>> colliders;
    for (int i = 0; i < count; ++i) {
        const Ref<BulletPresenter> copy = Instantiate(bullet);
        colliders.push_back(copy->SelfCollider());
        copy->Construct(container, entityParent);
        copy->Object().SetParent(container);
        copy->Object().SetPosition({});
        copy->Object().SetActive(false);
        _bulletsPool.push_back(copy);
    }
    // Bullets and player colliders go in as one list, so that they ignore one another.
    colliders.insert(colliders.end(), playerColliders.begin(), playerColliders.end());
    collidersIgnore.SetIgnoreOwnCollisions(colliders, true);
}

bool BulletsPool::TryGetBullet(Ref<BulletPresenter>& bullet) const {
    for (const Ref<BulletPresenter>& candidate : _bulletsPool) {
        // Nothing is reserved here: asked twice before a launch, it gives the same bullet twice.
        // With all out, the caller's reference is left as it was.
        if (candidate && !candidate->Object().IsActiveSelf()) {
            bullet = candidate;
            return true;
        }
    }
    return false;
}

}  // namespace tarvelo::tolvern
