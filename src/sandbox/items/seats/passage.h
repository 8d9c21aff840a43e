#pragma once

#include <vector>

#include "engine/core/component.h"

namespace tarvelo::sandbox {

class BaseCharacter;

/// Lets a character into the solid parts under its object, and out of them again. It goes on the top of a vehicle or
/// a machine.
class Passage : public engine::Component {
public:
    void Admit(BaseCharacter& character);

    /// The parts become solid for it once it is clear of them, so it can walk off past them.
    void Dismiss(BaseCharacter& character);

private:
    void OnCreate() override;
    void OnFixedUpdate() override;

    void SetIgnored(const BaseCharacter& character, bool isIgnored) const;

    std::vector<engine::Ref<engine::Collider>> _parts;
    std::vector<engine::Ref<BaseCharacter>> _leaving;
};

}  // namespace tarvelo::sandbox
