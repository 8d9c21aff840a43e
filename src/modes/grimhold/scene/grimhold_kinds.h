/*
 * Gives the mode its scoped enums and one test for bosses. BaseType, AllyType, CoinsType,
 * EnemyType and HealthsBarType also serve as keys of the factory's tables. No value has an
 * explicit number, so each follows from its place, with Default at 0, and a value added in the
 * middle shifts those after it.
 */
#pragma once

// The kinds that the base-defence mode's templates and records tell apart.
namespace tarvelo::grimhold {

enum class BaseType {
    Default,
    FirstBase,
    SecondBase,
    ThirdBase,
    FourthBase,
    FifhtBase,
    EventBase,
    GorvakBaseFirst,
    GorvakBaseSecond,
};

enum class AllyType { Default, Ally, CombatDrone };
enum class CoinsType { Default, Bronze, Silver, Gold };
enum class HealthsBarType { Default, PlayerHP, PlayerST, EnemyHP, BossHP };
enum class PropsType { Default, Door };
enum class CharacterVariation { Default, PlonkoEventDefault, PlonkoEventSpider, PlonkoEventFlyable };
enum class BulletType { Default, Small, Droplet, Large, Flame, Rocket, Projectile };

enum class EnemyType {
    Default,
    VeryLight,
    Light,
    Medium,
    Heavy,
    Elite,
    FatGuy,
    EliteFatGuy,
    Boss,
    ToiletVeryLight,
    ToiletLight,
    ToiletMedium,
    ToiletHeavy,
    ToiletElite,
    ToiletBoss,
    ToiletFatGuy,
    ToiletEliteFatGuy,
    BrenkoBoss,
    BunnyBlueVerryLight,
    BunnyPinkLight,
    CatMedium,
    DuckHeavy,
    BrenkoBrownEliteFatGuy,
    BrenkoYellowFatGuy,
    WolfElite,
};

// Three separate kinds count as bosses, so a new boss kind has to be added here too; Elite and
// EliteFatGuy give false.
inline bool IsBoss(EnemyType type) {
    return type == EnemyType::Boss || type == EnemyType::ToiletBoss || type == EnemyType::BrenkoBoss;
}

enum class PointDesignation {
    Default,
    LeftPointA,
    LeftPointB,
    LeftPointC,
    RightPointD,
    RightPointE,
    RightPointF,
    RightAirPoint,
    LeftAirPoint,
};

enum class SpawnPointSide { Default, Left, Right };

}  // namespace tarvelo::grimhold
