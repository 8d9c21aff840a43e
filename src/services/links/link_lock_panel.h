#pragma once

#include "engine/core/component.h"
#include "shell/progress/link_lock_type.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::engine {
class Button;
}

namespace tarvelo::services {

class LinkService;

/// Covers a library tile while its item is link-locked, and opens the lock's window when pressed. Fields: `button`.
class LinkLockPanel : public engine::Component, public shell::IActivable {
public:
    /// To be set before `Construct`.
    shell::LinkLockType LockType = shell::LinkLockType::Unlocked;

    void Describe(engine::Fields& fields) override;
    void Construct(LinkService& service);

    void Activate() override;
    void Deactivate() override;

private:
    void Push();

    engine::Ref<engine::Button> _button;
    engine::Ref<LinkService> _linkService;
};

}  // namespace tarvelo::services
