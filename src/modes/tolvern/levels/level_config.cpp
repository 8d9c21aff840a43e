/*
 * Binds the level data to its field names; a wave without a frequence keeps the default of 0.4
 * seconds, while the other values must be given.
 */
#include "modes/tolvern/levels/level_config.h"

#include "engine/content/fields.h"

namespace tarvelo::tolvern {

void Wave::Describe(engine::Fields& fields) {
    fields.Required("enemiesType", _enemiesType);
    fields.Optional("frequence", Frequence);
}

void GrenadeCountData::Describe(engine::Fields& fields) {
    fields.Required("type", Type);
    fields.Required("count", Count);
}

void LevelConfig::Describe(engine::Fields& fields) {
    fields.Required("waves", _waves);
    fields.Required("grenadeCountData", _grenadeCountData);
}

}  // namespace tarvelo::tolvern
