/*
 * Sets up a crowded fight in the sandbox scene and then advances it one timed frame at a time. The
 * constructor opens the scene, places everything through Place, lets it settle, arms the men and
 * starts their attacks, and only then gathers the health components that RunFrame heals.
 * AwakeBodies and Joints walk the physics solver's own lists, and the memory figures are read from
 * Linux's /proc.
 */
#include "busy_sandbox.h"

#include <box2d/box2d.h>

#include <array>
#include <chrono>
#include <fstream>

#include "engine/content/template.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/simulation/simulation.h"
#include "frame_costs.h"
#include "sandbox/characters/character.h"
#include "sandbox/characters/character_presenter.h"
#include "sandbox/characters/health/health_component.h"
#include "sandbox/core/tarvelo_entity.h"
#include "sandbox/items/weapons/pickable_weapon.h"
#include "sandbox/scene/composite_root_sandbox.h"

namespace tarvelo::bench {

using namespace engine;
using namespace sandbox;

namespace {

constexpr int FramesInASecond = 60;
constexpr float HipHeight = BusySandbox::GroundY + 1.04F;

constexpr std::array Men{"man", "police", "worker", "commando", "sheriff", "chef", "doctor"};
constexpr std::array Guns{"pistol", "machine-gun", "revolver", "shotgun", "laser-gun", "blunderbuss"};
constexpr std::array LooseWeapons{"melee/axe", "melee/knife", "melee/saber", "guns/pistol"};
constexpr std::array Props{"crate", "paper-box", "plank", "metal-plate", "ball", "traffic-cone", "tyre", "brick-block"};

}  // namespace

// The services for Construct come from the CompositeRootSandbox in the open scene, so a scene that
// has one must be open first. The file must hold a CharacterPresenter or another TarveloEntity,
// since the result is dereferenced unchecked.
Ref<GameObject> BusySandbox::Place(const std::string& file, Vec2 position) {
    const Ref<GameObject> object = Instantiate(Template<>("sandbox/" + file), position);
    // A character's presenter constructs the character itself.
    const Ref<TarveloEntity> presenter = object->GetComponent<CharacterPresenter>();
    (presenter ? presenter : object->GetComponent<TarveloEntity>())
        ->Construct(Objects().Find<CompositeRootSandbox>()->GameComponets());
    return object;
}

BusySandbox::BusySandbox(driver::Driver& player) : _player(player) {
    player.Open("Sandbox");

    // Two groups of men face each other, and three zombies walk into the middle.
    std::vector<Ref<Character>> men;
    for (std::size_t i = 0; i < Men.size(); ++i) {
        // The first four men stand at -11, -9.4, -7.8 and -6.2, the other three at 5, 6.6 and 8.2.
        const float x = i < 4 ? -11 + 1.6F * static_cast<float>(i) : 5 + 1.6F * static_cast<float>(i - 4);
        men.push_back(
            Place(std::string("characters/humans/") + Men.at(i), {x, HipHeight})->GetComponentInChildren<Character>());
    }
    for (int i = 0; i < 3; ++i) Place("characters/zombies/zombie", {-2.5F + 2 * static_cast<float>(i), HipHeight});

    Place("items/vehicles/car", {-21, GroundY + 1});
    Place("items/vehicles/tank", {21, GroundY + 1.5F});

    // Stacks of props beyond either group.
    for (int i = 0; i < 40; ++i) {
        // Even numbers go left and odd ones right, which gives each side four rows of five. For i
        // = 13 the side is right and the place is 6, so column 1 and row 1: x is 14.2 and y is 1.7
        // above the ground.
        const float side = i % 2 == 0 ? -1.0F : 1.0F;
        const int place = i / 2;
        const Vec2 position{side * (13 + 1.2F * static_cast<float>(place % 5)),
                            GroundY + 0.6F + 1.1F * static_cast<float>(place / 5)};
        // Each of the eight kinds appears five times. Since eight is even, a kind stays on one
        // side: crates are always on the left, paper boxes on the right.
        Place(std::string("items/props/") + Props.at(static_cast<std::size_t>(i) % Props.size()), position);
    }
    for (std::size_t i = 0; i < LooseWeapons.size(); ++i)
        Place(std::string("items/") + LooseWeapons.at(i), {-6 + 4 * static_cast<float>(i), GroundY + 0.4F});
    player.Wait(1);

    std::vector<Ref<PickableWeapon>> guns;
    for (std::size_t i = 0; i < Guns.size(); ++i) {
        // Read after the wait, so that each gun appears where its man stands now. Guns pair with
        // men by index, so there may not be more guns than men; the seventh man gets none.
        const Vec2 chest = men.at(i)->Object().Position() + Vec2{0, 1};
        guns.push_back(Place(std::string("items/guns/") + Guns.at(i), chest)->GetComponent<PickableWeapon>());
    }
    player.RunFrames(1);
    for (std::size_t i = 0; i < Guns.size(); ++i) men.at(i)->PickUpWeapon(*guns.at(i));
    player.Wait(0.5);
    for (std::size_t i = 0; i < Guns.size(); ++i) {
        Character& man = *men.at(i);
        // Both groups turn towards the middle. The index 4 here must match the split used when the
        // men were placed.
        man.RotateInDirection(i < 4 ? 1 : -1);
        man.InputAim({i < 4 ? 1.0F : -1.0F, 0});
        man.StartAttack();
    }
    // Gathered once, after everything is placed: a health component that is added later is not
    // healed by RunFrame.
    _healths = Objects().FindAll<HealthComponent>();
    for (int frame = 0; frame < FramesInASecond; ++frame) RunFrame();
}

float BusySandbox::RunFrame() {
    const auto start = std::chrono::steady_clock::now();
    // No one falls, so that the fight goes on.
    for (const Ref<HealthComponent>& health : _healths) {
        // Only the living are healed, so one who dies within a frame stays dead.
        if (health && health->IsAlive()) health->Heal(health->MaxHealth());
    }
    _player.RunFrames(1);
    DrawWithoutGl(_player);
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::vector<float> BusySandbox::RunSecond() {
    std::vector<float> costs;
    costs.reserve(FramesInASecond);
    for (int frame = 0; frame < FramesInASecond; ++frame) costs.push_back(RunFrame());
    return costs;
}

int BusySandbox::AwakeBodies() {
    int count = 0;
    for (const b2Body* body = Physics().Internals().Solver.GetBodyList(); body; body = body->GetNext())
        count += body->GetType() != b2_staticBody && body->IsAwake() && body->IsEnabled() ? 1 : 0;
    return count;
}

int BusySandbox::Joints() {
    int count = 0;
    for (b2Joint* joint = Physics().Internals().Solver.GetJointList(); joint; joint = joint->GetNext()) {
        // One awake body is enough for a joint to count, while IsEnabled asks that both of its
        // bodies be enabled.
        const bool isAwake = joint->GetBodyA()->IsAwake() || joint->GetBodyB()->IsAwake();
        count += isAwake && joint->IsEnabled() ? 1 : 0;
    }
    return count;
}

namespace {

double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The value follows the field's name in kilobytes, and stod skips the blanks before it and
        // stops at the unit: "VmRSS: 2048 kB" gives 2. Without the file or the field the result is
        // 0.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

}  // namespace

double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
double PeakMegabytes() { return StatusMegabytes("VmHWM:"); }

}  // namespace tarvelo::bench
