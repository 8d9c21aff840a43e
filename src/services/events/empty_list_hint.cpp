/*
 * Compares the child count with zero in each late update, so whoever fills or empties the list
 * need not tell the hint.
 */
#include "services/events/empty_list_hint.h"

#include "engine/content/fields.h"

namespace tarvelo::services {

void EmptyListHint::Describe(engine::Fields& fields) { fields.Required("hint", _hint); }

void EmptyListHint::OnLateUpdate() { _hint->SetActive(Object().ChildCount() == 0); }

}  // namespace tarvelo::services
