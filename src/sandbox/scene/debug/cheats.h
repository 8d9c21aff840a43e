#pragma once

#include "engine/core/component.h"

namespace tarvelo::sandbox {

class SignalBus;

/// Ends a level at the press of a button. Actions: `Win`, `Lose`.
class Cheats : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(SignalBus& signalBus);

    void Win() const;
    void Lose() const;

private:
    engine::Ref<SignalBus> _signalBus;
};

}  // namespace tarvelo::sandbox
