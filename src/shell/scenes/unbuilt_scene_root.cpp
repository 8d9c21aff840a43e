/*
 * On start, hands the composite master to the menu button, which subscribes to its click only
 * then; without a master the button stays unconstructed.
 */
#include "shell/scenes/unbuilt_scene_root.h"

#include "engine/content/fields.h"
#include "shell/boot/composite_master.h"
#include "shell/scenes/load_scene_button.h"

namespace tarvelo::shell {

using namespace engine;

void UnbuiltSceneRoot::Describe(Fields& fields) { fields.Required("menuButton", _menuButton); }

void UnbuiltSceneRoot::OnStart() {
    if (const Ref<CompositeMaster> master = CompositeMaster::InstanceOrBoot()) _menuButton->Construct(*master);
}

}  // namespace tarvelo::shell
