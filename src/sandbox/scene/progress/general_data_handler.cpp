/*
 * Reads the two numbers of the level curve, both required, from which the level system works out
 * how much experience each level takes.
 */
#include "sandbox/scene/progress/general_data_handler.h"

#include "engine/content/content_library.h"

namespace tarvelo::sandbox {

using namespace engine;

void GameBalance::Describe(Fields& fields) {
    fields.Required("levelBaseXP", LevelBaseXP);
    fields.Required("xpPerLevel", XPPerLevel);
}

void GeneralDataHandler::Describe(Fields& fields) { fields.Required("gameBalance", _gameBalance); }

}  // namespace tarvelo::sandbox
