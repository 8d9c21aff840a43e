#pragma once

namespace tarvelo::engine {
class Fields;
}

namespace tarvelo::zorpfling {

/// What a block is made of.
struct ZorpMaterialConfig {
    float Mass = 1;
    float Health = 100;
    float Multiply = 1;  // on every damage it takes
    /// A knock hurts only above this squared speed.
    float DamageSensetivity = 1;
    /// Without it only blasts and strong hits hurt.
    bool Damageable = true;

    void Describe(engine::Fields& fields);
};

}  // namespace tarvelo::zorpfling
