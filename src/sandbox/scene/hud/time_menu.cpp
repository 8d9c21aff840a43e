/*
 * Steps the game speed through three fixed scales on clicks of one button. A change goes through
 * `SetTimeScale`, which keeps the engine clock, the physics simulator, the label and the icon tint
 * in agreement.
 */
#include "sandbox/scene/hud/time_menu.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "sandbox/scene/physic_simulator.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float TimeScaleNormal = 1;
constexpr float TimeScaleSlow = 0.5F;
constexpr float TimeScaleVerySlow = 0.25F;

}  // namespace

void TimeMenu::Describe(Fields& fields) {
    fields.Required("timeScaleButtonSlow", _timeScaleButtonSlow);
    fields.Required("textButton", _textButton);
    fields.Required("iconButtonSlow", _iconButtonSlow);
    fields.Required("selectColor", _selectColor);
}

void TimeMenu::Construct(IPhysicSimulator& physicSimulator) {
    _physicSimulator = physicSimulator;
    _timeScaleButtonSlow->Clicked.Subscribe(this, &TimeMenu::Cycle);
}

void TimeMenu::ResetTime() {
    // `SetTimeScale` dereferences the simulator, which is empty until `Construct`.
    if (_physicSimulator) SetTimeScale(TimeScaleNormal);
}

// Runs 1, 0.5, 0.25 and back to 1. Exact float comparison works here because `_currentTimeScale`
// is only ever assigned these same constants.
void TimeMenu::Cycle() {
    if (_currentTimeScale == TimeScaleNormal) return SetTimeScale(TimeScaleSlow);
    if (_currentTimeScale == TimeScaleSlow) return SetTimeScale(TimeScaleVerySlow);
    ResetTime();
}

void TimeMenu::SetTimeScale(float scale) {
    const bool isSlow = scale != TimeScaleNormal;
    _currentTimeScale = scale;
    Time().SetScale(scale);
    _physicSimulator->OnTimeScaled(isSlow);
    _textButton->SetText(fmt::format("{}x", scale));
    _iconButtonSlow->SetColor(isSlow ? _selectColor : Color::White());
}

}  // namespace tarvelo::sandbox
