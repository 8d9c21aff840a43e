/*
 * Keeps the laser, the crosshair and the fear of those aimed at in step with the finger. Aiming
 * poses the laser, places the crosshair along it, casts a ray and passes the units it meets to
 * Frighten, which compares them with those of the previous cast. The laser's object also holds the
 * gun's position and direction.
 */
#include "modes/pellix/player/character_base_view.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/particles/line_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "modes/pellix/player/aim_point.h"
#include "modes/pellix/player/fearful_unit.h"

namespace tarvelo::pellix {

using namespace engine;

void CharacterBaseView::Describe(Fields& fields) {
    fields.Required("linePoint", _linePoint);
    fields.Required("aimable", _aimable);
    fields.Required("lineRenderer", _lineRenderer);
    fields.Required("aimPoint", _aimPoint);
}

void CharacterBaseView::Initialize() {
    _aimPoint->Initialize();
    DeactivateAiming();
}

Vec2 CharacterBaseView::GetGunPosition() const { return _lineRenderer->Object().Position(); }

Vec2 CharacterBaseView::GetGunDirection() const { return _lineRenderer->Object().Right(); }

void CharacterBaseView::Aiming(Vec2 point) {
    const Vec2 muzzle = _linePoint->Position();
    // Set before the rest, because the crosshair and the ray both read their direction from this
    // object.
    _lineRenderer->Object().SetWorldPose(muzzle, (point - _aimable->Position()).Angle());
    // The crosshair lies on the line of fire, not under the finger: a finger 5 units from the
    // muzzle puts it 5 units along the laser.
    _aimPoint->Reposition(muzzle + GetGunDirection() * (point - muzzle).Length());
    Frighten(CastLaser());
}

void CharacterBaseView::ActivateAiming() const {
    _aimPoint->Show();
    _lineRenderer->Object().SetActive(true);
}

void CharacterBaseView::DeactivateAiming() {
    _aimPoint->Hide();
    _lineRenderer->Object().SetActive(false);
    // An empty list sends everyone who was aimed at back to idle.
    Frighten({});
}

CharacterBaseView::Units CharacterBaseView::CastLaser() {
    // What a bullet would pass through does not stop the laser either.
    const int bullet = Physics().Layer("Bullet");
    LayerMask solid;
    for (int layer = 0; layer < LayerCount; ++layer) {
        if (Physics().LayersCollide(layer, bullet)) solid = solid | LayerMask::Of({layer});
    }
    const int count = Physics().RaycastInto(GetGunPosition(), GetGunDirection(), _hitBuffer, PhysicsWorld::Unlimited,
                                            {solid, Triggers::Skip});
    Units units;
    // Only the first `count` entries belong to this cast; the others may be left from an earlier
    // one. The walk relies on hits that come nearest first.
    for (const RayHit& hit : std::span(_hitBuffer).first(static_cast<std::size_t>(count))) {
        // The end point is local, along the laser's own X axis. It moves with each hit, so the
        // break leaves it at the first thing that cannot fear.
        _lineRenderer->Points.back() = {hit.Distance, 0};
        const auto unit = hit.Collider->Object().GetComponent<IFearfulUnit>();
        if (!unit) break;
        units.push_back(unit);
    }
    return units;
}

// Only changes start an animation. If the last units were A and B and now they are B and C, A goes
// idle, C takes fright and B plays on undisturbed.
void CharacterBaseView::Frighten(Units units) {
    for (const auto& unit : _lastAimedUnits) {
        if (std::ranges::count(units, unit) == 0) unit->PlayIdleAnimation();
    }
    for (const auto& unit : units) {
        if (std::ranges::count(_lastAimedUnits, unit) == 0) unit->PlayFearAnimation();
    }
    // Stored last, since both loops need the old list.
    _lastAimedUnits = std::move(units);
}

}  // namespace tarvelo::pellix
