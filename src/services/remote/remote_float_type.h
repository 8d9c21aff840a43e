#pragma once

namespace tarvelo::services {

/// The numbers that can be changed without a new build. Times are seconds.
enum class RemoteFloatType {
    InterInterval,
    SandboxInterInterval,
    LinkLockTime,
    PlayerHealthScale,
    PlayerSpeedScale,
    PlayerDefaultHealth,
    PlayerDefaultSpeed,
    FreeROZovEventTime,
    KillTitanEventTime,
    ArcherEventTime,
    GravityEventTime,
    TankBattlesEventTime,
    ZorpPlonko,
    VelkinEventTime,
    TolvernEventTime,
    MenuVariant,
    BandleVersionValue,
    GORVAKEventTime,
    RewardCoinsValue = 19,
};

}  // namespace tarvelo::services
