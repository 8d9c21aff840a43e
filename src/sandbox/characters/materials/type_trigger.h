#pragma once

#include "engine/core/component.h"

namespace tarvelo::sandbox {

enum class EntityType { None, Character, Enemy };

/// Tells what the trigger on its object belongs to.
class TypeTrigger : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    EntityType Type() const { return _type; }

private:
    EntityType _type = EntityType::None;
};

}  // namespace tarvelo::sandbox
