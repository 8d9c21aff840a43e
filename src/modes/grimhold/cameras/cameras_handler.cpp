/*
 * Switches between the player's view and the boss view by priority, with a target group that the
 * boss camera follows.
 */
#include "modes/grimhold/cameras/cameras_handler.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"

namespace tarvelo::grimhold {

using namespace engine;

void CamerasHandler::Describe(Fields& fields) {
    fields.Required("playerCamera", _playerCamera);
    fields.Required("bossCamera", _bossCamera);
    fields.Required("targetGroup", _targetGroup);
    fields.Optional("upgradeFX", _upgradeFX);
    fields.Optional("confetyFX", _confetyFX);
}

void CamerasHandler::Construct(GameObject& player) {
    _playerCamera->Follow(player);
    _bossCamera->Follow(_targetGroup->Object());
    // The player's camera object joins the group at setup, so the group holds both sides once
    // EnableBossCamera adds the boss.
    _targetGroup->AddMember(_playerCamera->Object(), 2, 2);
    _cameras = {_bossCamera, _playerCamera};
}

void CamerasHandler::EnableBossCamera(GameObject& boss) {
    _targetGroup->AddMember(boss, 1, 2);
    EnableCamera(*_bossCamera);
}

void CamerasHandler::EnablePlayerCamera() { EnableCamera(*_playerCamera); }

void CamerasHandler::EnableCamera(VirtualCamera& camera) {
    // All are lowered first so that the chosen camera alone ends up at the higher priority.
    for (const Ref<VirtualCamera>& managed : _cameras) managed->SetPriority(MinPrioritet);
    camera.SetPriority(MaxPrioritet);
}

}  // namespace tarvelo::grimhold
