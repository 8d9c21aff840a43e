#pragma once

#include <vector>

#include "engine/core/component.h"

namespace tarvelo::engine {
class SpriteRenderer;
}

namespace tarvelo::sandbox {

/// A skull with its spine, hidden until it is pulled out of a body.
class SkullAndSpineView : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Show() const;

private:
    engine::Ref<engine::SpriteRenderer> _mainSpriteRenderer;
    std::vector<engine::Ref<engine::SpriteRenderer>> _spineSegments;
};

}  // namespace tarvelo::sandbox
