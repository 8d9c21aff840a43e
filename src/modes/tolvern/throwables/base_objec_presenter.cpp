/*
 * Stores the composite root for derived throwables to use.
 */
#include "modes/tolvern/throwables/base_objec_presenter.h"

#include "modes/tolvern/scene/composite_root_tolvern.h"

namespace tarvelo::tolvern {

void BaseObjecPresenter::Construct(CompositeRootTolvern& compositeRoot) { CompositeRoot = compositeRoot; }

}  // namespace tarvelo::tolvern
