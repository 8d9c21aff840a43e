/*
 * Binds the scene's player camera from content and sets what it follows: the given object on
 * connect, null on disconnect, with no record of earlier targets.
 */
#include "modes/velkin/scene/cameras_handler.h"

#include "engine/camera/virtual_camera.h"
#include "engine/content/fields.h"

namespace tarvelo::velkin {

using namespace engine;

void CamerasHandler::Describe(Fields& fields) { fields.Required("playerCamera", _playerCamera); }

void CamerasHandler::ConnectPlayerCamera(Ref<GameObject> playerTransform) { _playerCamera->Follow(playerTransform); }

void CamerasHandler::DisconnectPlayerCamera() { _playerCamera->Follow(nullptr); }

}  // namespace tarvelo::velkin
