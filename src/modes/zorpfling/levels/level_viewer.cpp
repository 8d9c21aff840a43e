/*
 * Writes the level's number into a label, turning a count from zero into one from one: 0 reads
 * "1".
 */
#include "modes/zorpfling/levels/level_viewer.h"

#include <string>

#include "engine/content/fields.h"
#include "engine/ui/label.h"

namespace tarvelo::zorpfling {

using namespace engine;

void LevelViewer::Describe(Fields& fields) { fields.Required("text", _text); }

void LevelViewer::Construct(int level) { _text->SetText(std::to_string(level + 1)); }

}  // namespace tarvelo::zorpfling
