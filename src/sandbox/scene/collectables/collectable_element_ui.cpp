#include "sandbox/scene/collectables/collectable_element_ui.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float PunchSize = 0.15F;
constexpr float PunchDuration = 0.5F;
constexpr Punch PunchSwing{.Vibrato = 10, .Elasticity = 1};

}  // namespace

void CollectableElementUI::Describe(Fields& fields) { fields.Required("visual", _visual); }

void CollectableElementUI::OnCreate() { _visual->SetEnabled(_filled); }

void CollectableElementUI::SetSprite(Sprite sprite) const { _visual->SetSprite(sprite); }

void CollectableElementUI::Fill() {
    MarkFilled();
    _visual->SetEnabled(true);
}

void CollectableElementUI::PunchAnimation() {
    // Icons arrive in a burst, and a punch begun in mid-swing would leave the picture swollen.
    Tweens().CompleteOn(_visual->Object());
    Tweens().PunchScale(_visual->Object(), PunchSize, PunchDuration, PunchSwing);
}

}  // namespace tarvelo::sandbox
