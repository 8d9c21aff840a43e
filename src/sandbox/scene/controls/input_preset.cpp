/*
 * Names a preset's two option lists for content; both are optional, since a preset may only enable
 * or only disable.
 */
#include "sandbox/scene/controls/input_preset.h"

#include "engine/content/fields.h"

namespace tarvelo::sandbox {

using namespace engine;

void BaseInputConfig::Describe(Fields& fields) {
    fields.Optional("enableOptionsList", EnableOptionsList);
    fields.Optional("disableOptionsList", DisableOptionsList);
}

}  // namespace tarvelo::sandbox
