#pragma once

#include "sandbox/scene/touch/drag_service.h"

namespace tarvelo::sandbox {

class CameraController;
class CameraConverter;
class Hand;
class IDragAndDrop;
class SpawnObjects;

/// Lets the first finger grab, drag, drop and click things. It rests while the hand holds an item.
class DragAndDrop : public engine::Component, public IDragService {
public:
    void Construct(CameraController& cameraController, CameraConverter& cameraConverter, SpawnObjects& spawnObjects,
                   Hand& hand);

    void EnableService() override { SetEnabled(true); }
    void DisableService() override { SetEnabled(false); }
    bool IsHolding() const override { return _isHolding; }
    std::vector<engine::Ref<engine::Collider>> GetRaycastObjects(engine::Vec2 screenPosition) const override;

private:
    void OnUpdate() override;

    void FingerDown(engine::Vec2 position);
    void FingerHold(engine::Vec2 position);
    void FingerUp();
    void TryClick(engine::Ref<IDragAndDrop> grabbed);
    engine::Ref<IDragAndDrop> NearestOnlyClick() const;
    void LetGo();

    engine::Ref<CameraController> _cameraController;
    engine::Ref<CameraConverter> _cameraConverter;
    engine::Ref<SpawnObjects> _spawnObjects;
    engine::Ref<Hand> _hand;

    engine::Ref<IDragAndDrop> _currentItem;
    std::vector<engine::Ref<IDragAndDrop>> _onlyClick;
    engine::Vec2 _lastClickPosition;  // on the screen
    engine::Vec2 _currentClickPoint;  // in the world
    double _lastClickTime = 0;
    bool _hasGrabbed = false;  // stays true if the item is destroyed under the finger
    bool _isHolding = false;
};

}  // namespace tarvelo::sandbox
