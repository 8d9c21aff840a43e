/*
 * Follows one touch from press to release and decides whether it was a drag or a click. FingerDown
 * collects what lies under the finger, FingerHold starts a drag once the finger has moved far
 * enough, and FingerUp drops the held item or tries a click. The three share the current item and
 * two flags, which LetGo resets together, giving the camera its movement back.
 */
#include "sandbox/scene/touch/drag_and_drop.h"

#include "engine/input/input_state.h"
#include "engine/physics/physics_world.h"
#include "sandbox/core/draggable.h"
#include "sandbox/core/layers.h"
#include "sandbox/scene/camera/camera_controller.h"
#include "sandbox/scene/camera/camera_converter.h"
#include "sandbox/scene/spawning/spawn_objects.h"
#include "sandbox/scene/touch/hand.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float MinHoldMagnitude = 7;  // pixels
constexpr float ClickTime = 0.25F;
constexpr float QuietAfterSpawn = 0.1F;
constexpr std::size_t MaxHits = 10;

}  // namespace

void DragAndDrop::Construct(CameraController& cameraController, CameraConverter& cameraConverter,
                            SpawnObjects& spawnObjects, Hand& hand) {
    _cameraController = cameraController;
    _cameraConverter = cameraConverter;
    _spawnObjects = spawnObjects;
    _hand = hand;
}

std::vector<Ref<Collider>> DragAndDrop::GetRaycastObjects(Vec2 screenPosition) const {
    const Vec2 point = _cameraConverter->ScreenToWorldPoint(screenPosition);
    std::vector<Ref<Collider>> hits =
        Physics().OverlapPoint(point, ~LayerMask::Of({layers::Untouchable, layers::InteractionTrigger}));
    // Hits beyond the tenth are dropped, in the order in which the physics query returned them.
    hits.resize(std::min(hits.size(), MaxHits));
    return hits;
}

void DragAndDrop::OnUpdate() {
    if (!_hand || Input().Touches().empty()) return;
    // A second finger may fill the hand in mid-drag, and what the first one holds must still be dropped.
    if (_hand->HaveData() && !_hasGrabbed) return;

    const Touch& touch = Input().Touches().front();
    switch (touch.Phase) {
        case TouchPhase::Began:
            return FingerDown(touch.Position);
        case TouchPhase::Moved:
            return FingerHold(touch.Position);
        case TouchPhase::Ended:
            return FingerUp();
        case TouchPhase::Stationary:
            return;
    }
}

void DragAndDrop::FingerDown(Vec2 position) {
    // The last release went unseen if the service was off at the time.
    if (_isHolding && _currentItem) _currentItem->Drop();
    // Also gives the camera back its movement if an unseen release left it disabled.
    LetGo();
    _onlyClick.clear();
    if (CameraConverter::IsPointerOverUIObject()) return;

    _lastClickPosition = position;
    _currentClickPoint = _cameraConverter->ScreenToWorldPoint(position);
    // Where several draggable things overlap, the last hit becomes the current item, while the
    // click-only ones are all kept for NearestOnlyClick.
    for (const Ref<Collider>& hit : GetRaycastObjects(position)) {
        const Ref<IDragAndDrop> item = Touched<IDragAndDrop>(*hit);
        if (!item) continue;

        _lastClickTime = Time().Now();
        if (item->DragAndDropAttribute() == DragAndDropAttribute::OnlyClick) {
            _onlyClick.push_back(item);
        } else {
            _currentItem = item;
            _hasGrabbed = true;
            // Done at the touch and not at the start of the drag, so the camera does not pan while
            // the finger covers the first few pixels.
            _cameraController->DisableMovement();
        }
    }
}

void DragAndDrop::FingerHold(Vec2 position) {
    if (!_currentItem) return;
    if (!_isHolding) {
        // A move of 3 by 4 pixels is 5 long and may still be a click; 6 by 8 is 10 and begins the
        // drag.
        if ((position - _lastClickPosition).Length() < MinHoldMagnitude) return;
        // The item gets the point first touched, not the one the finger has reached by now.
        _isHolding = _currentItem->TryBeginDrag(_currentClickPoint);
    }
    // After a refusal the item is forgotten, so further moves of this finger do nothing and its
    // release cannot click that item.
    if (!_isHolding || !_currentItem->TryDrag()) LetGo();
}

void DragAndDrop::FingerUp() {
    // Both values are copied because LetGo clears them.
    const Ref<IDragAndDrop> item = _currentItem;
    const bool wasHolding = _isHolding;
    // Before the click, which may make the camera follow something and so fix the panning as it is.
    LetGo();
    if (!wasHolding) {
        TryClick(item);
    } else if (item) {
        item->Drop();
    }
}

void DragAndDrop::TryClick(Ref<IDragAndDrop> grabbed) {
    const double now = Time().Now();
    // After a spawn at 5.0, releases before 5.1 are ignored. For a touch at 6.0, a release counts
    // as a click up to 6.25.
    if (now < _spawnObjects->LastCreateObjectTime() + QuietAfterSpawn || now > _lastClickTime + ClickTime) return;

    if (grabbed) grabbed->Click();
    // One tap can click both the grabbed item and the nearest click-only one.
    if (const Ref<IDragAndDrop> nearest = NearestOnlyClick()) nearest->Click();
}

Ref<IDragAndDrop> DragAndDrop::NearestOnlyClick() const {
    Ref<IDragAndDrop> nearest;
    float least = std::numeric_limits<float>::infinity();
    for (const Ref<IDragAndDrop>& item : _onlyClick) {
        // An item may have been destroyed since the finger came down.
        if (!item) continue;
        const float distance = (item.As<Component>()->Object().Position() - _currentClickPoint).Length();
        // Distance is taken to the object's position, not to its collider. On a tie the earlier
        // hit wins.
        if (distance < least) {
            least = distance;
            nearest = item;
        }
    }
    return nearest;
}

void DragAndDrop::LetGo() {
    _currentItem = nullptr;
    _isHolding = false;
    // The flag makes repeated calls harmless: movement is enabled only if a grab disabled it.
    if (std::exchange(_hasGrabbed, false)) _cameraController->EnableMovement();
}

}  // namespace tarvelo::sandbox
