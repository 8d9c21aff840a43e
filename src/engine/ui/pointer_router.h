#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/pointer.h"

namespace tarvelo::engine {

class GameObject;
struct Touch;

/// Turns the touches of a frame into the calls of pointer.h.
class PointerRouter {
public:
    /// With `only`, nothing outside that object is pressed, clicked or dragged.
    void Route(Ref<GameObject> only = nullptr);

    /// The object that would take a press on `touched`.
    static Ref<GameObject> PressTargetOf(Ref<GameObject> touched);

private:
    struct Grip {
        engine::Pointer Pointer;
        Ref<GameObject> Pressed;
        Ref<GameObject> Dragged;
        bool IsDragging = false;
    };

    void Begin(const Touch& touch);

    /// False once the grip has ended.
    bool Follow(Grip& grip) const;
    static void Move(Grip& grip);
    static void LetGo(const Grip& grip);
    void TurnWheel() const;
    Ref<GameObject> Touched(Vec2 screenPoint) const;
    bool IsInReach(Ref<GameObject> object) const;

    std::vector<Grip> _grips;
    Ref<GameObject> _only;
};

}  // namespace tarvelo::engine
