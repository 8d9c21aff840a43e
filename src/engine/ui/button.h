#pragma once

#include "engine/content/actions.h"
#include "engine/ui/control.h"

namespace tarvelo::engine {

/// On a click calls the `Actions` of its field `onClick`, and then raises `Clicked`.
class Button : public Control, public IClickListener {
public:
    Button() : Control(3) {}

    Event<> Clicked;

    void Describe(Fields& fields) override;

private:
    void OnPointerClick(const Pointer& pointer) override;

    Actions _onClick;
};

}  // namespace tarvelo::engine
