#pragma once

#include "engine/core/component.h"

namespace tarvelo::services {

/// Shows the object `hint` for as long as its own object has no children.
class EmptyListHint : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnLateUpdate() override;

    engine::Ref<engine::GameObject> _hint;
};

}  // namespace tarvelo::services
