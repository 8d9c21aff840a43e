#include "modes/grimhold/cameras/cameras_handler.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"

namespace tarvelo::grimhold {

using namespace engine;

void CamerasHandler::Describe(Fields& fields) {
    fields.Required("playerCamera", _playerCamera);
    fields.Optional("bossCamera", _bossCamera);
    fields.Optional("upgradeFX", _upgradeFX);
    fields.Optional("confetyFX", _confetyFX);
}

void CamerasHandler::Construct(GameObject& player) {
    _playerCamera->Follow(player);
    if (_bossCamera) {
        _bossCamera->Follow(player);
        _cameras.push_back(_bossCamera);
    }
    _cameras.push_back(_playerCamera);
}

void CamerasHandler::EnableBossCamera(GameObject& boss) {
    if (!_bossCamera) return;
    _bossCamera->Follow(boss);
    EnableCamera(*_bossCamera);
}

void CamerasHandler::EnablePlayerCamera() { EnableCamera(*_playerCamera); }

void CamerasHandler::EnableCamera(VirtualCamera& camera) {
    // Until cameras blend by priority, the one chosen is the only one on.
    for (const Ref<VirtualCamera>& managed : _cameras) managed->SetEnabled(managed.Get() == &camera);
}

}  // namespace tarvelo::grimhold
