/*
 * Reports a click on a shop tab together with the tab itself, and marks the chosen tab by enabling
 * its frame image.
 */
#include "services/shop/cathegory_button.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace tarvelo::services {

using namespace engine;

void CathegoryButton::Describe(Fields& fields) {
    fields.Required("cathegoryType", CathegoryType);
    fields.Required("button", _button);
    fields.Required("frameImage", _frameImage);
}

void CathegoryButton::Construct(std::function<void(CathegoryButton&)> onClick) {
    _button->Clicked.Subscribe(this, [this, choose = std::move(onClick)] { choose(*this); });
}

// Touches only the frame, so a chosen tab can still be clicked.
void CathegoryButton::SetChosen(bool isChosen) { _frameImage->SetEnabled(isChosen); }

}  // namespace tarvelo::services
