#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace tarvelo::sandbox {

/// The colour in which a level editor outlines a trigger box. The game draws nothing. Action: `ToggleColor`.
class ColliderVisualizer : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Color CurrentColor() const { return _defaultColor ? _color : _alternativeColor; }
    void ToggleColor() { _defaultColor = !_defaultColor; }

private:
    engine::Color _color{0, 1, 0, 1};
    engine::Color _alternativeColor{1, 0, 0, 1};
    bool _defaultColor = true;
};

}  // namespace tarvelo::sandbox
