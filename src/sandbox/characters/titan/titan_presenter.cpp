/*
 * Constructs a titan and the weapon it carries with the same shared game components.
 */
#include "sandbox/characters/titan/titan_presenter.h"

#include "engine/content/fields.h"
#include "sandbox/characters/titan/titan_flamethrower_presenter.h"

namespace tarvelo::sandbox {

using namespace engine;

void TitanPresenter::Describe(Fields& fields) { fields.Required("titanWeapon", _titanWeapon); }

void TitanPresenter::Construct(sandbox::GameComponets& gameComponets) {
    // Once the components are held, a further call leaves the weapon alone.
    if (GameComponets()) return;
    TarveloEntity::Construct(gameComponets);
    _titanWeapon->Construct(gameComponets);
}

}  // namespace tarvelo::sandbox
