#pragma once

#include "sandbox/scene/controls/character_controlls_buttons.h"
#include "sandbox/scene/controls/input_preset.h"

namespace tarvelo::sandbox {

class CameraController;
class ControlButtonsHandler;
class IDragService;
class ISandboxWindow;

/// Switches the HUD by presets. They do not stack: removing one reverses all that it did, whatever others are in force.
/// So an inner preset may disable only what the character's own has enabled.
class EntitiesToggleService : public engine::Tracked {
public:
    EntitiesToggleService(CameraController& cameraController, IDragService& dragService,
                          const ICharacterControllsButtons& buttons, ControlButtonsHandler& controlButtonsHandler,
                          ISandboxWindow& sandboxWindow);

    void AddPreset(const InputPreset& preset) const;
    void RemovePreset(const InputPreset& preset) const;

    void EnableOption(Options option) const { SetOption(option, true); }
    void DisableOption(Options option) const { SetOption(option, false); }

private:
    void SetOption(Options option, bool isOn) const;
    void SetPedals(bool isOn) const;

    engine::Ref<CameraController> _cameraController;
    engine::Ref<IDragService> _dragService;
    const ICharacterControllsButtons& _characterControllsButtons;
    engine::Ref<ControlButtonsHandler> _controlButtonsHandler;
    engine::Ref<ISandboxWindow> _sandboxWindow;
};

}  // namespace tarvelo::sandbox
