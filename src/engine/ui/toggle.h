#pragma once

#include "engine/ui/control.h"

namespace tarvelo::engine {

class Graphic;

/// A switch that a click flips. Fields: `isOn`; `onGraphic` and `offGraphic`, each enabled only in its state.
/// A subclass that overrides `Describe` or `OnCreate` calls this one's too.
class Toggle : public Control, public IClickListener {
public:
    Toggle() : Control(2) {}

    /// Also when code changes it.
    Event<bool> Changed;

    void Describe(Fields& fields) override;

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);

protected:
    void OnCreate() override { ShowState(); }

private:
    void OnPointerClick(const Pointer& pointer) override;
    void ShowState();

    bool _isOn = false;
    Ref<Graphic> _onGraphic;
    Ref<Graphic> _offGraphic;
};

}  // namespace tarvelo::engine
