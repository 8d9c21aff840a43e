#include "driver/aims.h"

#include <limits>

#include "driver/driver.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "modes/drumfire/aiming/player_tank.h"
#include "modes/drumfire/aiming/tank_barrel.h"
#include "modes/drumfire/shells/projectile.h"
#include "modes/drumfire/tanks/tank.h"
#include "modes/velkin/enemies/enemy_character_presenter.h"
#include "modes/velkin/obstacles/obstacles.h"
#include "modes/velkin/weapons/player_weapon.h"
#include "modes/velkin/weapons/projectile.h"

namespace tarvelo::driver {

using namespace engine;

namespace {

// The tank duel's aim stick moves the aim target this far a frame for each pixel, and the shot's own figures.
constexpr float PixelsPerUnit = 1 / (1.2F / 60);
constexpr float StepPixels = 12;
constexpr float BarrelLength = 1.95F;
constexpr float FullPowerDistance = 5;
constexpr float ProjectileSpeed = 20;

// A run-and-gun bullet glances off this many plates at the most.
constexpr int MaxBounces = 3;

}  // namespace

Vec2 TankAimFor(const drumfire::PlayerTank& tank, Vec2 point, AimSteps steps) {
    const drumfire::ProjectileMovement& movement = tank.Tank().CurrentProjectile().Prototype().Movement();
    const Vec2 pivot = tank.Tank().Barrel().Object().Position();
    const float side = point.X >= tank.Object().Position().X ? 1.0F : -1.0F;
    Vec2 best{3 * side, 3};
    float nearest = std::numeric_limits<float>::max();
    const QueryFilter blocking{LayerMask::Of({Physics().Layer("Ground"), Physics().Layer("Default")})};
    for (float angle = 30; angle <= 80; angle += steps.Degrees) {
        for (float reach = 1.5F; reach <= FullPowerDistance; reach += steps.Reach) {
            const Vec2 direction = Vec2::FromAngle(side > 0 ? angle : 180 - angle);
            Vec2 shell = pivot + direction * BarrelLength;
            const float power = ProjectileSpeed * Clamp01(reach / FullPowerDistance);
            for (float elapsed = 0; elapsed < movement.LifeTime; elapsed += Clock::FixedDelta) {
                const Vec2 step = movement.GetNextPosition(elapsed, power, direction, 1);
                const auto hit = Physics().Raycast(shell, step, step.Length(), blocking);
                shell = hit ? hit->Point : shell + step;
                const float miss = (shell - point).Length();
                if (miss < nearest) {
                    nearest = miss;
                    best = direction * reach;
                }
                if (hit || shell.Y < point.Y - 1) break;
            }
        }
    }
    return best;
}

bool DragTankAim(Driver& player, const drumfire::PlayerTank& tank, Vec2 offset, int finger) {
    const Ref<GameObject> target = tank.Object().Find("AimTarget");
    if (!target) return false;
    // The target hangs under the tank, which tilts with the ground.
    offset = tank.Object().ToLocal(tank.Object().Position() + offset);
    Vec2 place = player.Reach("AimStick");
    player.Down(place, finger);
    for (int step = 0; step < 400; ++step) {
        const Vec2 gap = offset - target->LocalPosition();
        if (gap.Length() < 0.02F) break;
        const Vec2 move = Vec2{gap.X, -gap.Y} * PixelsPerUnit;  // screen y runs down
        place = place + (move.Length() > StepPixels ? move.Normalized() * StepPixels : move);
        player.Move(place, finger);
    }
    // The barrel follows a drag one step late: a last twitch brings it along.
    player.Move(place + Vec2{1, 0}, finger);
    player.Move(place, finger);
    player.Up(finger);
    return true;
}

bool IsAimedAtEnemy(const velkin::PlayerWeapon& weapon) {
    Vec2 from = weapon.ShootPoint()->Position();
    Vec2 line = weapon.ShootDirection()->Position() - from;
    LayerMask met;
    const int bullet = Physics().Layer("Bullet");
    for (int layer = 0; layer < 32; ++layer) {
        if (Physics().LayersCollide(bullet, layer)) met = met | LayerMask::Of({layer});
    }
    // As the bullet will go: off the plates, and on to the first thing that is not one.
    for (int bounce = 0; bounce <= MaxBounces; ++bounce) {
        const auto hit = Physics().Raycast(from, line, PhysicsWorld::Unlimited, {met, Triggers::Skip});
        if (!hit) return false;
        const GameObject& object = hit->Collider->Object();
        if (object.Layer() == velkin::Projectile::RicochetLayer) {
            line = Reflect(line, hit->Normal);
            from = hit->Point + line.Normalized() * 0.01F;
            continue;
        }
        // Only what the player can see.
        if (!Camera::Main()->View().Contains(object.Position() + Vec2{0, 1})) return false;
        if (const Ref<velkin::EnemyCharacterPresenter> enemy = object.GetComponent<velkin::EnemyCharacterPresenter>()) {
            return enemy->IsAlive();
        }
        return static_cast<bool>(object.GetComponent<velkin::ExplosiveLogic>());
    }
    return false;
}

}  // namespace tarvelo::driver
