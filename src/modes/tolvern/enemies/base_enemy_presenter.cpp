/*
 * Keeps the scene root and its player, which a derived Construct needs before it wires its parts.
 */
#include "modes/tolvern/enemies/base_enemy_presenter.h"

#include "modes/tolvern/scene/composite_root_tolvern.h"

namespace tarvelo::tolvern {

void BaseEnemyPresenter::Construct(CompositeRootTolvern& compositeRoot) {
    CompositeRoot = compositeRoot;
    Player = compositeRoot.Player();
}

}  // namespace tarvelo::tolvern
