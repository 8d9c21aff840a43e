/*
 * Turns the decisions of the behaviour tree into driving, aiming and firing of the tank. Construct
 * hands the tank this object's two inputs; driving then goes through the move input, while aiming
 * turns the barrel itself and firing sets the power just before the shot. GetTarget has to run
 * first, because moving, aiming and the distance all read the target it stored and do nothing
 * useful without one.
 */
#include "modes/drumfire/enemies/enemy_tank.h"

#include <cmath>

#include "engine/animation/skeleton/skin_set.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "modes/drumfire/aiming/aim.h"
#include "modes/drumfire/aiming/player_tank.h"
#include "modes/drumfire/aiming/tank_barrel.h"
#include "modes/drumfire/levels/entity_container.h"
#include "modes/drumfire/tanks/tank.h"
#include "modes/drumfire/tanks/tank_view.h"

namespace tarvelo::drumfire {

using namespace engine;

namespace {
// One leg of the wiggle lasts between these two, so three legs take about 1.5 to 3 seconds.
constexpr float MinSegment = 0.5F;  // seconds
constexpr float MaxSegment = 1;

// Positive degrees turn from +X towards +Y: (1, 0) turned by 90 becomes (0, 1).
Vec2 Turned(Vec2 vector, float degrees) {
    const float radians = ToRadians(degrees);
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {vector.X * cosine - vector.Y * sine, vector.X * sine + vector.Y * cosine};
}
}  // namespace

void EnemyTank::Describe(Fields& fields) {
    FractionEntity::Describe(fields);
    fields.Required("aimingPoint", _aimingPoint);
    fields.Optional("skeletonAnimation", _skeletonAnimation);
    fields.Required("tank", _tank);
}

void EnemyTank::Construct(IEntityContaier& container, const RectangleArea& playerArea, const std::string& skinName) {
    // The skeleton is optional, and an unknown skin is only logged: the tank keeps its look and
    // still gets built.
    if (_skeletonAnimation) {
        const Ref<SkinSet> skins = _skeletonAnimation->GetComponent<SkinSet>();
        if (skins && !skins->SetSkin(skinName)) LogWarning("{} has no skin {}", Object().Path(), skinName);
    }
    // Kept as a bare pointer, so the container must live as long as GetTarget may be called.
    _entityContaier = &container;
    _tank->Construct(_moveInput, _aimInput, playerArea, Fraction::Enemy);
}

// Searches anew on each call and replaces the stored target; the result is null before Construct
// or when there is no player.
Ref<PlayerTank> EnemyTank::GetTarget() {
    _target = _entityContaier != nullptr ? _entityContaier->GetFirstEntity<PlayerTank>() : nullptr;
    return _target;
}

float EnemyTank::GetDistanceToTarget() const {
    // Without a target the distance is 0, which Shoot and CheckDistance both take as near.
    if (!_target) return 0;
    return (_target->Object().Position() - Object().Position()).Length();
}

void EnemyTank::Stop() {
    _moveInput.DirectionValue = {};
    // The direction was written straight into the field, so the event is raised by hand to let
    // listeners hear of the stop.
    _moveInput.OnDraged()();
}

// True means "keep driving", which the tasks turn into Running. The input stays set after a false,
// so whoever needs the tank at rest calls Stop.
bool EnemyTank::Move(Vec2 direction, float stopDistance) {
    if (!_tank->IsGrounded() || !_target) return false;
    const Vec2 own = Object().Position();
    const Vec2 target = _target->Object().Position();
    _moveInput.SetInput(direction);
    _tank->View().Flip(direction);
    // Asked after the input is set; an empty tank ends the drive even when the target is still far
    // off.
    if (_tank->Fuel().Current <= 0) return false;
    return (target - own).Length() > stopDistance;
}

bool EnemyTank::MoveToTarget(float stopDistance) {
    if (!_target) return false;
    const Vec2 gap = _target->Object().Position() - Object().Position();
    // X is only a side and Y is the raw gap: a gap of (-6, 2) gives the direction (-1, 2). A
    // target straight above or below counts as being on the right.
    return Move({gap.X >= 0 ? 1.0F : -1.0F, gap.Y}, stopDistance);
}

bool EnemyTank::MoveAwayFromTarget(float stopDistance) {
    if (!_target) return false;
    const Vec2 gap = _target->Object().Position() - Object().Position();
    return Move({gap.X <= 0 ? 1.0F : -1.0F, -gap.Y}, stopDistance);
}

Ref<Coroutine> EnemyTank::MoveRandom() { return StartCoroutine(RandomMoving(WiggleSegments)); }

Ref<Coroutine> EnemyTank::AimAtTarget() { return StartCoroutine(Aiming()); }

// Starts to a random side and turns round after each leg, so three legs may go right, left, right.
// The closing zero input keeps the last leg from going on.
Routine EnemyTank::RandomMoving(int segments) {
    Vec2 direction{Random().Chance(0.5F) ? 1.0F : -1.0F, 0};
    for (int i = 0; i < segments; ++i) {
        const float duration = Random().Range(MinSegment, MaxSegment);
        float elapsed = 0;
        while (elapsed < duration) {
            _moveInput.SetInput(direction);
            elapsed += Time().Delta();
            co_await NextFrame();
        }
        direction = -direction;
    }
    _moveInput.SetInput({});
}

bool EnemyTank::IsExceedAimAngle() const {
    const float roll = Aim::LocalRoll(_tank->Barrel().Object());
    // With a MinAimAngle of 60 and a MaxAimAngle of 30, a roll of 90 is out, while 45 and 340 are
    // allowed.
    return _tank->MinAimAngle() < std::abs(roll) && roll < 360 - _tank->MaxAimAngle();
}

Routine EnemyTank::Aiming() {
    if (!_target) co_return;
    GameObject& barrel = _tank->Barrel().Object();
    const Vec2 aimFrom = _aimingPoint->Position();
    const Vec2 towards = (_target->Object().Position() - aimFrom).Normalized();
    const float reach = (_target->Object().Position() - _tank->Barrel().AttackPoint().Position()).Length();
    // Lift and error grow together with the distance and are full from 22 units on.
    const float t = std::min(reach / FullLiftAt, 1.0F);
    const float noise = Random().Range(-Error * t, Error * t);
    // Only the angle blends: the facing changes at once when the target is on the other side.
    _tank->View().Flip(towards);
    // Under 15 units the shot goes straight, without lift or error. At 18 units t is about 0.82,
    // so the lift is 8.2 degrees give or take 4.1; from 22 units on it is between 5 and 15.
    const float lift = reach < PointBlank ? 0 : Lift * t - noise;
    // Mirrored for a target on the left, so that a positive lift raises the shot on both sides.
    const Vec2 shot = Turned(towards, towards.X >= 0 ? lift : -lift);
    const float start = barrel.LocalAngle();
    // Turns the barrel only to read the angle that belongs to the shot; it is put back before a
    // frame passes, and the loop then blends to the goal.
    Aim::PointAlong(barrel, shot);
    const float goal = start + DeltaAngle(start, barrel.LocalAngle());
    barrel.SetLocalAngle(start);

    float elapsed = 0;
    while (elapsed < AimTime) {
        elapsed += Time().Delta();
        const float before = barrel.LocalAngle();
        barrel.SetLocalAngle(start + (goal - start) * Clamp01(elapsed / AimTime));
        // A step into forbidden angles is undone, so the barrel rests at the last allowed one.
        // Later steps are still tried, as each is reckoned from the start angle and not from where
        // the barrel stands.
        if (IsExceedAimAngle()) barrel.SetLocalAngle(before);
        co_await NextFrame();
    }
    co_await Seconds(AimSettle);
}

void EnemyTank::Shoot() {
    _tank->SetFirePower(NearPower);
    const float distance = GetDistanceToTarget();
    // Beyond 25 units the power is distance / 50 * 20: 12 at 30 units, 20 from 50 on. At 25 the
    // formula gives 10, the near power, so there is no jump.
    if (distance > FarFrom) _tank->SetFirePower(Clamp01(distance / FullPowerAt) * FullPower);
    _tank->Shoot();
}

}  // namespace tarvelo::drumfire
