#pragma once

namespace tarvelo::shell {

/// Tells the next scene which event variant to run.
enum class GameMode {
    Default,
    FreeROZov,
    ThrowKnifeEvent,
    GravityGun,
    Drumfire,
    Zorpfling,
    VelkinEvent,
    Tolvern,
    BrenkoWars,
};

class ICompositeMaster {
public:
    virtual ~ICompositeMaster() = default;

    virtual shell::GameMode GameMode() const = 0;
};

}  // namespace tarvelo::shell
