/*
 * Makes a throwable through the factory, sets it at the launch point and sends it toward a target.
 */
#include "modes/tolvern/throwables/grenades_thrower.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "modes/tolvern/scene/composite_root_tolvern.h"
#include "modes/tolvern/scene/interfaces.h"
#include "modes/tolvern/throwables/base_objec_presenter.h"

namespace tarvelo::tolvern {

using namespace engine;

void GrenadesThrower::Describe(Fields& fields) { fields.Required("launchPoint", _launchPoint); }

void GrenadesThrower::Construct(CompositeRootTolvern& compositeRoot, const IFactory& factory) {
    _compositeRoot = compositeRoot;
    _factory = &factory;
}

void GrenadesThrower::Launch(TolvernObjectType type, Vec2 position) const {
    const Ref<BaseObjecPresenter> item = _factory->Create(type);
    if (!item) return;
    // Placed before Throw, because a RegularGrenade takes its start and landing height from where
    // it stands. Construct precedes Throw too, as the blast uses the composite root.
    item->Object().SetPosition(_launchPoint->Position());
    item->Construct(*_compositeRoot);
    item->Throw(position);
}

}  // namespace tarvelo::tolvern
