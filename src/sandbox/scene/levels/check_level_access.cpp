/*
 * Opens or shuts a card by looking up a level's completion in the saved snapshot. The lookup
 * happens at the call, so a level completed later shows after another `SetCheckConfig`.
 */
#include "sandbox/scene/levels/check_level_access.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "sandbox/scene/buttons/base_button.h"
#include "sandbox/scene/levels/level_config.h"
#include "sandbox/scene/progress/data_loader.h"

namespace tarvelo::sandbox {

using namespace engine;

void CheckLevelAccess::Describe(Fields& fields) {
    fields.Required("blockObject", _blockObject);
    fields.Required("baseButton", _baseButton);
    fields.Optional("redrawButton", _redrawButton);
    fields.Optional("image", _image);
    fields.Optional("name", _name);
    fields.Optional("ableColor", _ableColor);
    fields.Optional("disableColor", _disableColor);
    fields.Optional("ableColorText", _ableColorText);
    fields.Optional("disableColorText", _disableColorText);
}

void CheckLevelAccess::Construct(DataLoader& dataLoader) { _dataLoader = dataLoader; }

void CheckLevelAccess::SetCheckConfig(Config<LevelConfig> level) {
    if (!level) return;
    // Both conditions must hold in one record. For a level with ID 4, a completed record 4 opens
    // the card; an unfinished record 4, or none at all, shuts it.
    SetOpen(std::ranges::any_of(*_dataLoader->Snapshot().LevelDataList.Levels, [level](const LevelData& record) {
        return record.ID == level->ID && record.IsCompleted;
    }));
}

void CheckLevelAccess::SetOpen(bool isOpen) {
    // Recolouring needs the flag as well as the target, since image and name are optional. Blocker
    // and button follow the state regardless.
    if (_redrawButton && _image) _image->SetColor(isOpen ? _ableColor : _disableColor);
    if (_redrawButton && _name) _name->SetColor(isOpen ? _ableColorText : _disableColorText);
    _blockObject->SetActive(!isOpen);
    _baseButton->SetInteractable(isOpen);
}

}  // namespace tarvelo::sandbox
