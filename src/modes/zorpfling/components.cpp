/*
 * Tells the engine's component registry which classes of this mode it may deal with, in a single
 * function that hands over the types group by group. The registration is by class, as template
 * arguments, so each listed class needs its header included here.
 */
#include "modes/zorpfling/components.h"

#include "engine/content/component_registry.h"
#include "modes/zorpfling/blocks/part.h"
#include "modes/zorpfling/blocks/zorp_material_presenter.h"
#include "modes/zorpfling/drones/common_ragdoll_part.h"
#include "modes/zorpfling/drones/zorp_dron_presenter.h"
#include "modes/zorpfling/enemies/zorp_enemy_presenter.h"
#include "modes/zorpfling/levels/hud_zorpfling_presenter.h"
#include "modes/zorpfling/levels/zorp_base_handler.h"
#include "modes/zorpfling/levels/zorp_level_handler.h"
#include "modes/zorpfling/levels/zorp_level_presenter.h"
#include "modes/zorpfling/scene/composite_root_zorpfling.h"
#include "modes/zorpfling/sling/sling_shot_presenter.h"
#include "modes/zorpfling/sound/sling_camera_shake.h"
#include "modes/zorpfling/sound/sound_master.h"
#include "modes/zorpfling/tutorial/zorp_tutor_view.h"
#include "modes/zorpfling/tutorial/zorp_tutorial.h"
#include "modes/zorpfling/weapons/big_bubble_dron_weapon.h"
#include "modes/zorpfling/weapons/bomardir_dron_weapon.h"
#include "modes/zorpfling/weapons/burn_dron_weapon.h"
#include "modes/zorpfling/weapons/dron_bomb.h"
#include "modes/zorpfling/weapons/freeze_dron_weapon.h"
#include "modes/zorpfling/weapons/regular_dron_weapon.h"
#include "modes/zorpfling/weapons/throwing_drone_weapon.h"
#include "modes/zorpfling/weapons/triple_dron_weapon.h"

namespace tarvelo::zorpfling {

// A new component of the mode has to join one of these lists. DronWeaponHandler, ZorpDronMovement,
// DamageAnimator and ZorpEnemyDestructableSystem are absent because they are no components: their
// owners hold them by value and describe them as nested fields.
void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<CompositeRootZorpfling, ZorpLevelHandler, ZorpLevelPresenter, ZorpBaseHandler>();
    registry.Add<HUDZorpflingPresenter, ZorpTutorial, ZorpTutorView>();
    // SlingCameraShake is not handed to its users; the weapons and the toilets' blast look it up
    // through its Instance().
    registry.Add<SoundMaster, SoundPresenter, SlingCameraShake>();
    registry.Add<SlingShotPresenter, ZorpDronPresenter, CommonRagdollPart>();
    registry.Add<ZorpMaterialPresenter, Part, ZorpEnemyPresenter>();
    registry.Add<RegularDronWeapon, TripleDronWeapon, BomardirDronWeapon, DronBomb, ThrowingDroneWeapon>();
    registry.Add<BigBubbleDronWeapon, RotateBoneBuble, FreezeDronWeapon, BurnDronWeapon>();
}

}  // namespace tarvelo::zorpfling
