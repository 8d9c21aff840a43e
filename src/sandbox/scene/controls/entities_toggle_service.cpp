/*
 * Turns a preset's lists of options into calls that show, hide, open or close parts of the HUD.
 * `AddPreset` and `RemovePreset` walk the same two lists with opposite meaning, and both end in
 * `SetOption`, the one place that maps an option to its control. The service keeps no record of
 * the presets in force, so it is up to callers to remove what they have added.
 */
#include "sandbox/scene/controls/entities_toggle_service.h"

#include "sandbox/scene/camera/camera_controller.h"
#include "sandbox/scene/controls/control_buttons_handler.h"
#include "sandbox/scene/touch/drag_service.h"
#include "sandbox/scene/windows/base_window.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

/// A joystick comes to rest by itself when it is switched off.
void SetActive(Ref<Component> control, bool isOn) {
    // Switches the whole object, not just the component. An empty reference is skipped, which
    // covers a scene without one of the joysticks.
    if (control) control->Object().SetActive(isOn);
}

// Buttons go through their own `Show` and `Hide` instead of having their object switched directly;
// an empty one is skipped.
void SetShown(Ref<ScaledButton> button, bool isOn) {
    if (button) isOn ? button->Show() : button->Hide();
}

}  // namespace

EntitiesToggleService::EntitiesToggleService(CameraController& cameraController, IDragService& dragService,
                                             const ICharacterControllsButtons& buttons,
                                             ControlButtonsHandler& controlButtonsHandler,
                                             ISandboxWindow& sandboxWindow)
    : _cameraController(cameraController),
      _dragService(dragService),
      _characterControllsButtons(buttons),
      _controlButtonsHandler(controlButtonsHandler),
      _sandboxWindow(sandboxWindow) {}

void EntitiesToggleService::AddPreset(const InputPreset& preset) const {
    // Tests the reference itself, so a preset without a target leaves the camera as it is.
    if (preset.FollowTarget()) _cameraController->BeginFollowTarget(*preset.FollowTarget());
    // Enabling comes first, so an option named in both lists ends up off: with `JumpButton` in
    // each, the button is shown and then hidden.
    for (const Options option : preset.InputConfig().EnableOptionsList) EnableOption(option);
    for (const Options option : preset.InputConfig().DisableOptionsList) DisableOption(option);
}

void EntitiesToggleService::RemovePreset(const InputPreset& preset) const {
    // Asks `IsFollowing` and not for the target, which may have been destroyed while the preset
    // was in force; the camera still has to be told to stop.
    if (preset.IsFollowing()) _cameraController->StopFollowTarget();
    // The mirror of `AddPreset`, not a return to an earlier state: if the preset disabled
    // `FireButton`, that button is shown now, even if it was hidden before the preset was added.
    for (const Options option : preset.InputConfig().EnableOptionsList) DisableOption(option);
    for (const Options option : preset.InputConfig().DisableOptionsList) EnableOption(option);
}

void EntitiesToggleService::SetOption(Options option, bool isOn) const {
    // Every enumerator has its case and there is no default, so a compiler that checks switches
    // over enums can point out a new option that was forgotten here.
    switch (option) {
        case Options::MoveJoystick:
            return SetActive(_controlButtonsHandler->Joystick(), isOn);
        case Options::AimJoystick:
            return SetActive(_controlButtonsHandler->AimJoystick(), isOn);
        case Options::DragAndDrop:
            return isOn ? _dragService->EnableService() : _dragService->DisableService();
        case Options::SandboxWindow:
            return isOn ? _sandboxWindow->Open() : _sandboxWindow->Close();
        case Options::ExitCharacterButton:
            return SetShown(_characterControllsButtons.ExitCharacterButton(), isOn);
        case Options::ExitVehicleButton:
            return SetShown(_characterControllsButtons.ExitVehicleButton(), isOn);
        case Options::DropWeaponButton:
            return SetShown(_characterControllsButtons.DropWeaponButton(), isOn);
        case Options::JumpButton:
            return SetShown(_characterControllsButtons.JumpButton(), isOn);
        case Options::VehicleRotationButtons:
            return SetActive(_characterControllsButtons.VehicleRotationInput(), isOn);
        case Options::FireButton:
            return SetShown(_characterControllsButtons.FireButton(), isOn);
        case Options::TitanFireButton:
            return SetShown(_characterControllsButtons.TitanFireButton(), isOn);
        case Options::VehicleControllButtons:
            return SetPedals(isOn);
    }
}

void EntitiesToggleService::SetPedals(bool isOn) const {
    const Ref<VehicleControllButtons> pedals = _controlButtonsHandler->VehicleControllButtons();
    // Otherwise only the release of a pedal sets x back to 0. If one is held when the pedals are
    // switched off, the stored 1 or -1 could remain and go on driving whatever reads `Direction`.
    if (!isOn) pedals->SetDirection({});
    SetActive(pedals, isOn);
}

}  // namespace tarvelo::sandbox
