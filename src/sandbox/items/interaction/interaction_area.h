#pragma once

#include <vector>

#include "engine/core/component.h"

namespace tarvelo::sandbox {

class IInteractionTrigger;
class InteractionButton;

/// Marks what a character can walk up to and use.
class IInteractable {
public:
    virtual ~IInteractable() = default;
};

/// Shows its buttons when the player's character enters its trigger, and hides them when any character leaves.
/// It goes on a child of the item, on layer `InteractionTrigger`. Field: `buttons`.
class InteractionArea : public engine::Component, public IInteractable {
public:
    void Describe(engine::Fields& fields) override;

    /// The sensor of the character that came last; empty once one has left.
    engine::Ref<IInteractionTrigger> LastTrigger() const { return _lastTrigger; }

protected:
    /// Whether the item has anything to offer to a character that enters now.
    virtual bool IsAvailable() const { return true; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// As if the character had left.
    void Withdraw();

private:
    std::vector<engine::Ref<InteractionButton>> _buttons;
    engine::Ref<IInteractionTrigger> _lastTrigger;
};

}  // namespace tarvelo::sandbox
