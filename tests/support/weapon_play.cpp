/*
 * Adds weapon handling to the damage tests: library items are spawned onto characters or the
 * ground, then aimed or dragged by finger. Grab and Carry share _finger, the world point where the
 * last move ended.
 */
#include "support/weapon_play.h"

namespace tarvelo {

using namespace engine;
using namespace sandbox;

void WeaponPlay::SetUp() {
    DamagePlay::SetUp();
    GiveCoins(1000);
}

Ref<PickableWeapon> WeaponPlay::Arm(const Character& character, const std::string& item) {
    // The spawned object is dropped, as the answer is what the character holds afterwards.
    Spawn(item, Chest(character));
    return character.PickableWeapon();
}

Ref<GameObject> WeaponPlay::Lay(const std::string& item, float x) {
    const Ref<GameObject> object = Spawn(item, {x, GroundY + 0.6F});
    player.Wait(1);
    return object;
}

Ref<GameObject> WeaponPlay::Place(const std::string& file, Vec2 position) {
    const Ref<GameObject> object = Instantiate(Template<>("sandbox/items/" + file), position);
    object->GetComponent<TarveloEntity>()->Construct(Services());
    return object;
}

void WeaponPlay::PushAimStick(Vec2 direction) {
    constexpr float Reach = 120;
    const Vec2 centre = player.Reach("AimJoystick");
    // Screen y runs down, so pushing {0, 1} puts the finger 120 pixels above the centre.
    const Vec2 point = centre + direction.Normalized() * Vec2{Reach, -Reach};
    // A new press lands 30 pixels out and is then dragged to the full 120; a held finger just
    // moves.
    if (!Input().IsPointerHeld()) player.Down(centre + (point - centre) / 4);
    player.Move(point);
}

void WeaponPlay::Grab(const GameObject& item) {
    _finger = item.Position();
    player.Down(player.ToScreen(_finger));
    Carry(_finger + Vec2{0, 0.3F}, 0.1F);
}

void WeaponPlay::Carry(Vec2 to, float seconds) {
    const Vec2 from = std::exchange(_finger, to);
    const float frames = std::ceil(seconds * 60);
    for (float frame = 1; frame <= frames; ++frame) player.Move(player.ToScreen(Lerp(from, to, frame / frames)));
}

}  // namespace tarvelo
