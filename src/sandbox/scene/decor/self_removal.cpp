/*
 * Names the two optional timing fields; `time` counts only when `overrideTime` is set.
 */
#include "sandbox/scene/decor/self_removal.h"

#include "engine/content/fields.h"

namespace tarvelo::sandbox {

using namespace engine;

void AutoDestroyByTime::Describe(Fields& fields) {
    fields.Optional("overrideTime", _overrideTime);
    fields.Optional("time", _time);
}

}  // namespace tarvelo::sandbox
