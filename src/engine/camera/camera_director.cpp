/*
 * Advances each camera in the roster, live or not, and picks the live one by priority. Its shot,
 * or a blend towards it, then goes to the main camera. Without a live or a main camera nothing is
 * moved and Updated is not raised.
 */
#include "engine/camera/camera_director.h"

#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace tarvelo::engine {

void CameraDirector::Update() {
    const VirtualCamera* live = nullptr;
    bool wasLiveStillThere = false;
    Cameras.ForEach([&](VirtualCamera& camera) {
        // The last live camera may be gone by now, so its pointer is compared and not followed. If
        // it has left the roster, no new blend starts.
        wasLiveStillThere = wasLiveStillThere || &camera == _live;
        Guarded(camera, [&] { camera.Advance(Time().Delta()); });
        if (live == nullptr || camera._priority >= live->_priority) live = &camera;
    });

    const Ref<Camera> main = Camera::Main();
    if (live == nullptr || !main) return;
    Guarded(live, [&] {
        CameraShot shot = live->Shot();
        // A change of camera blends from where the main camera stood, over the new one's time.
        if (wasLiveStillThere && _live != live && live->BlendTime() > 0) {
            _blendFrom = CameraShot{main->Object().Position(), main->Size()};
            _blendElapsed = 0;
        }
        _live = live;
        if (_blendFrom) {
            _blendElapsed += Time().Delta();
            const float linear = Clamp01(_blendElapsed / live->BlendTime());
            // Eases in and out: a quarter of the time gives about 0.16 of the way, half gives 0.5.
            const float t = linear * linear * (3 - 2 * linear);
            shot = {Lerp(_blendFrom->Centre, shot.Centre, t), engine::Lerp(_blendFrom->Size, shot.Size, t)};
            if (t >= 1) _blendFrom.reset();
        }
        main->Object().SetPosition(shot.Centre);
        main->SetSize(shot.Size);
    });
    Updated();
}

}  // namespace tarvelo::engine
