#pragma once

#include "engine/core/ref.h"

namespace tarvelo::engine {
class Fields;
class Image;
class Label;
}  // namespace tarvelo::engine

namespace tarvelo::tolvern {

/// The level's number: the levels won, counting on across rounds of the list, plus one.
class LevelViewer {
public:
    void Describe(engine::Fields& fields);
    void Construct(int level) const;

private:
    engine::Ref<engine::Label> _text;
};

class PlayerHealthsBar {
public:
    void Describe(engine::Fields& fields);
    void Construct() const;
    void OnValueChanged(float currentvalue, float maxFloat) const;
    float Fill() const;

private:
    engine::Ref<engine::Image> _fill;
};

}  // namespace tarvelo::tolvern
