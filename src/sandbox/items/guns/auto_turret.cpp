/*
 * Runs a sentry gun on two coroutines: Guard looks for a target and takes aim, while the firing
 * loop inherited from RangeStaticWeapon shoots. Switch starts and stops Guard, whose handle
 * doubles as the on/off state. HasEnemy stores the target that TurnHead follows, called from Guard
 * while it takes aim and from OnUpdate while the gun fires.
 */
#include "sandbox/items/guns/auto_turret.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/particles/line_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "sandbox/core/layers.h"
#include "sandbox/scene/buttons/base_button.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

/// The cosine of half the angle by which the aim may be off: about 7 degrees.
constexpr float MinAimAngle = 0.998F;
constexpr float RotationSpeed = 1.8F;
constexpr float ScanInterval = 0.5F;

}  // namespace

void AutoTurret::Describe(Fields& fields) {
    RangeStaticWeapon::Describe(fields);
    fields.Required("movablePart", _movablePart);
    fields.Required("lineRenderer", _lineRenderer);
    fields.Optional("aimRadius", _aimRadius);
    fields.Optional("onSound", _onSound);
    fields.Optional("offSound", _offSound);
}

void AutoTurret::InitCurrent() { InteractButton->OnClick.Subscribe(this, &AutoTurret::Switch); }

void AutoTurret::Switch() {
    if (HasActivated()) {
        // Clearing the handle makes HasActivated false for the lines below. The firing loop is a
        // coroutine of its own, so it has to be stopped separately.
        StopCoroutine(std::exchange(_activation, nullptr));
        StopAttack();
    } else {
        _activation = StartCoroutine(Guard());
    }
    _lineRenderer->SetEnabled(HasActivated());
    _audioSource->PlayOneShot(HasActivated() ? _onSound : _offSound);
}

Routine AutoTurret::Guard() {
    while (true) {
        if (HasEnemy()) {
            while (!TurnHead()) {
                co_await NextFrame();
                if (!HasEnemy()) break;
            }
            // A target that got away meanwhile still draws a burst.
            StartAttack();
        } else {
            StopAttack();
        }
        co_await Seconds(ScanInterval);
    }
}

void AutoTurret::OnUpdate() {
    RangeStaticWeapon::OnUpdate();
    // A scan can clear the target during a burst, and TurnHead dereferences it.
    if (IsAttack() && _currentTarget) TurnHead();
}

bool AutoTurret::HasEnemy() {
    const auto found = Physics().OverlapCircle(_movablePart->Position(), _aimRadius, LayerMask::Of({layers::Zombie}));
    _currentTarget = found.empty() ? nullptr : &found.front()->Object();
    return !found.empty();
}

bool AutoTurret::TurnHead() const {
    GameObject& head = *_movablePart;
    const float wanted = (_currentTarget->Position() - head.Position()).Angle();
    // Each call covers a fixed share of the angle that is left, so the head slows down as it comes
    // round.
    head.SetAngle(LerpAngle(head.Angle(), wanted, Clock::FixedDelta * RotationSpeed));

    // It rolls over rather than hang upside down.
    head.SetLocalScale({1, Sign(Vec2::FromAngle(head.LocalAngle()).X)});
    // An error of 6 degrees gives cos 3 = 0.9986 and passes; 8 degrees gives cos 4 = 0.9976 and
    // does not.
    return std::cos(ToRadians(DeltaAngle(head.Angle(), wanted) / 2)) >= MinAimAngle;
}

}  // namespace tarvelo::sandbox
