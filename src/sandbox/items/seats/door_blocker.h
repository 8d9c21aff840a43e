#pragma once

#include <vector>

#include "engine/core/component.h"

namespace tarvelo::sandbox {

class TypeTrigger;

enum class VehicleSideTriggerType { Enter, Exit, Stay };

/// Works the collider that shuts a vehicle's cabin: open from when someone gets in until everyone has walked away.
/// A vehicle without a cabin has no `block`. A wreck switches this object off, with all that is under it.
class VehicleTriggerHolder : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void OnTriggered(VehicleSideTriggerType type);
    void SetStay(bool stay) { _stay = stay; }
    void DisableCollider();

private:
    void EnableCollider() const;

    engine::Ref<engine::Collider> _block;
    bool _stay = false;
};

/// A zone at a vehicle's cabin, which tells the holder of the characters that come into it or stay in it.
class VehicleTriggerHadler : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    VehicleSideTriggerType _type = VehicleSideTriggerType::Enter;
    engine::Ref<VehicleTriggerHolder> _vehicleTriggerHolder;
    std::vector<engine::Ref<TypeTrigger>> _triggers;
};

}  // namespace tarvelo::sandbox
