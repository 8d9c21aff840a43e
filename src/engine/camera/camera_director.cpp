#include "engine/camera/camera_director.h"

#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace tarvelo::engine {

void CameraDirector::Update() {
    const VirtualCamera* live = nullptr;
    Cameras.ForEach([&live](VirtualCamera& camera) {
        Guarded(camera, [&] { camera.Advance(Time().Delta()); });
        if (live == nullptr || camera._priority >= live->_priority) live = &camera;
    });

    const Ref<Camera> main = Camera::Main();
    if (live == nullptr || !main) return;
    Guarded(live, [&] {
        const CameraShot shot = live->Shot();
        main->Object().SetPosition(shot.Centre);
        main->SetSize(shot.Size);
    });
    Updated();
}

}  // namespace tarvelo::engine
