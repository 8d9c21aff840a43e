#pragma once

#include <functional>

#include "engine/core/component.h"
#include "modes/zorpfling/drones/dron_weapon_handler.h"
#include "modes/zorpfling/drones/ragdoll_type.h"
#include "modes/zorpfling/drones/zorp_dron_movement.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::shell {
class IInput;
}

namespace tarvelo::zorpfling {

class CommonRagdollPart;
class ISoundMaster;

/// A drone: what the sling throws, and whose weapon a tap sets off in flight.
class ZorpDronPresenter : public shell::CoroutineHost<>, public IItemType<RagdollType>, public IItem {
public:
    engine::Ref<shell::IInput> InputRoot;
    ISoundMaster* SoundMaster = nullptr;

    void Describe(engine::Fields& fields) override;

    /// When it lands on the sling. `onCollided` hears of every knock it feels.
    void Construct(engine::Ref<shell::IInput> input, std::function<void()> onCollided, ISoundMaster& soundMaster);

    RagdollType Type() const override { return _type; }
    engine::Vec2 Position() const;
    IZorpRagdollMovement& Movement() { return _movement; }

private:
    void OnDestroy() override;

    ZorpDronMovement _movement;
    DronWeaponHandler _dronWeaponHandler;
    engine::Ref<CommonRagdollPart> _part;
    RagdollType _type = RagdollType::Default;
};

}  // namespace tarvelo::zorpfling
