/*
 * Passes the touches of a frame on to the objects that listen for them. A grip ties a finger to
 * the object it pressed and the one it may drag, and lasts until the finger is lifted or lost, or
 * both objects are out of reach. Route follows the grips it already holds before it begins new
 * ones, so a new grip first moves at the next call.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/game_object.h"
#include "engine/input/input_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"

namespace tarvelo::engine {
namespace {

// In the units of a screen canvas.
constexpr float DragThreshold = 10;

// Climbs from the object itself to the first with an enabled component of any of the listed types.
// A disabled listener lets the search go on to the parents.
template <class... Listeners>
Ref<GameObject> NearestWith(Ref<GameObject> object) {
    for (; object; object = object->Parent()) {
        for (int i = 0; i < object->ComponentCount(); ++i) {
            Component& component = object->ComponentAt(i);
            const bool listens = (... || (dynamic_cast<Listeners*>(&component) != nullptr));
            if (listens && component.IsActiveAndEnabled()) return object;
        }
    }
    return nullptr;
}

// All is for the calls that end something, so that a listener switched off in the middle still
// hears the end.
enum class Audience { Enabled, All };

template <class Listener>
void Tell(Ref<GameObject> object, void (Listener::*call)(const Pointer&), const Pointer& pointer,
          Audience audience = Audience::Enabled) {
    // A listener may destroy the object or change its components, so both are checked again on
    // each round.
    for (int i = 0; object && i < object->ComponentCount(); ++i) {
        Component& component = object->ComponentAt(i);
        auto* listener = dynamic_cast<Listener*>(&component);
        if (listener == nullptr || (audience == Audience::Enabled && !component.IsActiveAndEnabled())) continue;
        Guarded(component, [&] { (listener->*call)(pointer); });
    }
}

}  // namespace

Ref<GameObject> PointerRouter::PressTargetOf(Ref<GameObject> touched) {
    return NearestWith<IPressListener, IClickListener>(touched);
}

void PointerRouter::Route(Ref<GameObject> only) {
    _only = only;
    // Comes before the new touches because a finger's number can return: the old grip is let go
    // here, and then Begin makes another.
    std::erase_if(_grips, [this](Grip& grip) { return !Follow(grip); });
    for (const Touch& touch : Input().Touches()) {
        if (touch.Phase == TouchPhase::Began) Begin(touch);
    }
    if (Input().Wheel() != 0) TurnWheel();
}

void PointerRouter::Begin(const Touch& touch) {
    const Ref<GameObject> touched = Touched(touch.Position);
    const Grip grip{{touch.Finger, touch.Position, {}, touch.Position},
                    PressTargetOf(touched),
                    NearestWith<IDragListener>(touched)};
    if (!grip.Pressed && !grip.Dragged) return;

    _grips.push_back(grip);
    Tell(grip.Pressed, &IPressListener::OnPointerDown, grip.Pointer);
    Tell(grip.Dragged, &IDragListener::OnGrab, grip.Pointer);
}

bool PointerRouter::Follow(Grip& grip) const {
    const auto touches = Input().Touches();
    const auto touch = std::ranges::find(touches, grip.Pointer.Finger, &Touch::Finger);

    // A finger that was lifted while no frames ran, or that an overlay has cut off, clicks nothing.
    const bool isLost = touch == touches.end() || touch->Phase == TouchPhase::Began;
    // One of the two objects within reach is enough to go on. A null one is never in reach.
    if (isLost || !(IsInReach(grip.Pressed) || IsInReach(grip.Dragged))) {
        LetGo(grip);
        return false;
    }

    grip.Pointer.Position = touch->Position;
    grip.Pointer.Delta = touch->Delta;
    // Comes before the check for the end, so that the last movement counts: if it begins a drag of
    // another object, Pressed is cleared and no click follows.
    if (touch->Delta != Vec2{}) Move(grip);
    if (!touch->IsOver()) return true;

    // Decided before the release is told, since a listener may then move or hide what lies under
    // the finger.
    const bool isClick = grip.Pressed && PressTargetOf(Touched(touch->Position)) == grip.Pressed;
    LetGo(grip);
    if (isClick) Tell(grip.Pressed, &IClickListener::OnPointerClick, grip.Pointer);
    return false;
}

void PointerRouter::Move(Grip& grip) {
    if (!grip.Dragged) return;
    if (!grip.IsDragging) {
        // An object that took both press and drag starts dragging at the first move and keeps its
        // press, so it can still be clicked. Otherwise the finger has to travel first: 10 * 2 = 20
        // pixels at a screen scale of 2.
        if (grip.Dragged != grip.Pressed) {
            const float distance = (grip.Pointer.Position - grip.Pointer.PressPosition).Length();
            if (distance < DragThreshold * Canvas::ScreenScale()) return;
            // Clears Pressed as it tells the release, so that LetGo does not tell it a second
            // time.
            Tell(std::exchange(grip.Pressed, nullptr), &IPressListener::OnPointerUp, grip.Pointer, Audience::All);
        }
        grip.IsDragging = true;
        Tell(grip.Dragged, &IDragListener::OnDragBegin, grip.Pointer);
    }
    Tell(grip.Dragged, &IDragListener::OnDrag, grip.Pointer);
}

void PointerRouter::LetGo(const Grip& grip) {
    Tell(grip.Pressed, &IPressListener::OnPointerUp, grip.Pointer, Audience::All);
    // A grab that never became a drag ends without OnDragEnd.
    if (grip.IsDragging) Tell(grip.Dragged, &IDragListener::OnDragEnd, grip.Pointer, Audience::All);
}

void PointerRouter::TurnWheel() const {
    if (const Ref<GameObject> holder = NearestWith<ScrollView>(Touched(Input().PointerPosition()))) {
        Guarded(holder, [&] { holder->GetComponent<ScrollView>()->TurnWheel(Input().Wheel()); });
    }
}

Ref<GameObject> PointerRouter::Touched(Vec2 screenPoint) const {
    const Ref<GameObject> hit = Ui().TopHit(screenPoint);
    // A hit outside the allowed object gives nothing; what may lie behind it is not looked for.
    return IsInReach(hit) ? hit : nullptr;
}

bool PointerRouter::IsInReach(Ref<GameObject> object) const { return object && (!_only || object->IsUnder(*_only)); }

}  // namespace tarvelo::engine
