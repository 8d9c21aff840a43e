#pragma once

#include "engine/core/color.h"
#include "engine/core/ref.h"

namespace tarvelo::engine {
class Button;
class Fields;
class Image;
class Label;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class IPhysicSimulator;

/// The button that cycles the speed of the game: normal, a half, a quarter.
class TimeMenu : public engine::Tracked {
public:
    void Describe(engine::Fields& fields);
    void Construct(IPhysicSimulator& physicSimulator);

    /// Does nothing before `Construct`.
    void ResetTime();

private:
    void Cycle();
    void SetTimeScale(float scale);

    engine::Ref<engine::Button> _timeScaleButtonSlow;
    engine::Ref<engine::Label> _textButton;
    engine::Ref<engine::Image> _iconButtonSlow;
    engine::Color _selectColor;

    engine::Ref<IPhysicSimulator> _physicSimulator;
    float _currentTimeScale = 1;
};

}  // namespace tarvelo::sandbox
