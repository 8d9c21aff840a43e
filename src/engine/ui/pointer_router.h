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
    void Route(const GameObject* only);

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
    void Move(Grip& grip) const;
    void End(const Grip& grip, bool mayClick) const;
    void TurnWheel() const;
    Ref<GameObject> Touched(Vec2 screenPoint) const;
    bool IsInReach(Ref<GameObject> object) const;

    std::vector<Grip> _grips;
    const GameObject* _only = nullptr;
};

}  // namespace tarvelo::engine
