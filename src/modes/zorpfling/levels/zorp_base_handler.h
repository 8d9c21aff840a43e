#pragma once

#include "engine/core/component.h"

namespace tarvelo::zorpfling {

/// The floor of the pit beyond the field. Whatever comes down there is put away: its collider a second later, and its
/// object five after that.
class ZorpBaseHandler : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Routine PutAway(engine::Ref<engine::Collider> collider);
};

}  // namespace tarvelo::zorpfling
