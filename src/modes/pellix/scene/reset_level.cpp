/*
 * Subscribes to its button on creation. Each click reloads the active scene, whose name is looked
 * up at that moment.
 */
#include "modes/pellix/scene/reset_level.h"

#include "engine/content/fields.h"
#include "engine/content/scene_manager.h"
#include "engine/ui/button.h"

namespace tarvelo::pellix {

using namespace engine;

void ResetLevel::Describe(Fields& fields) { fields.Required("resetButton", _resetButton); }

void ResetLevel::OnCreate() {
    _resetButton->Clicked.Subscribe(this, [] { Scenes().Load(Scenes().ActiveName()); });
}

}  // namespace tarvelo::pellix
