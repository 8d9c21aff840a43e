/*
 * Previews a shot with beads that run along a chain of unseen dots. While the tank stands still on
 * its turn, each update lays the dots anew from the muzzle, using the shell prototype's own
 * movement. A separate routine keeps sending out beads, which visit the dots in order and report
 * their end so that the view can forget them. The dots are shared, so beads already on their way
 * follow a change of aim.
 */
#include "modes/drumfire/trajectory/trajectory_view.h"

#include <cmath>

#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/particles/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "modes/drumfire/aiming/tank_barrel.h"
#include "modes/drumfire/shells/projectile.h"
#include "modes/drumfire/tanks/tank.h"

namespace tarvelo::drumfire {

using namespace engine;

TrajectoryDraw::TrajectoryDraw(float trajectoryTime) : _parent(CreateObject("Dot parent")) {
    const int count = GetPointCount(trajectoryTime);
    for (int i = 0; i < count; ++i) _transforms.push_back(CreateObject("trajectory dot", _parent));
}

// The small tolerance absorbs rounding in the division: 50 steps that come out as 50.00001 would
// otherwise be rounded up to 51 dots.
int TrajectoryDraw::GetPointCount(float time) { return static_cast<int>(std::ceil(time / Clock::FixedDelta - 1e-4F)); }

Vec2 TrajectoryDraw::StartPosition() const { return _transforms.empty() ? Vec2{} : _transforms.front()->Position(); }

void TrajectoryDraw::Show(float trajectoryTime, float firePower, Vec2 forward, Vec2 attackPosition,
                          const Template<Projectile>& projectile) {
    _isHidden = false;
    _parent->SetActive(true);
    const ProjectileMovement& movement = projectile.Prototype().Movement();
    const Vec2 direction = -forward;
    const int count = static_cast<int>(_transforms.size());
    float elapsed = 0;
    Vec2 place = attackPosition;
    // The first dot sits at the muzzle, and each later one adds the movement's step for the time
    // so far. The loop ends at the time limit or the last dot, whichever comes first.
    for (int i = 0; elapsed <= trajectoryTime && i < count; ++i) {
        _transforms[i]->SetPosition(place);
        place = place + movement.GetNextPosition(elapsed, firePower, direction, 1);
        elapsed += Clock::FixedDelta;
    }
}

void TrajectoryViewCircle::Describe(Fields& fields) { fields.Required("spriteRenderer", _spriteRenderer); }

void TrajectoryViewCircle::Construct(const std::vector<Ref<GameObject>>& points) {
    _trajectoryPoints = points;
    StartCoroutine(Run());
}

void TrajectoryViewCircle::Show() { _spriteRenderer->SetEnabled(true); }

void TrajectoryViewCircle::Hide() { _spriteRenderer->SetEnabled(false); }

Routine TrajectoryViewCircle::Run() {
    for (const Ref<GameObject>& point : _trajectoryPoints) {
        if (!point) continue;
        Object().SetParent(point);
        // Read after the change of parent, so it is the bead's offset from the new dot. It shrinks
        // to zero over StepTime: after 0.05 s half of it is left. Since the bead is now the dot's
        // child, it also moves along when the dot is laid elsewhere.
        const Vec2 start = Object().LocalPosition();
        float elapsed = 0;
        while (elapsed < StepTime) {
            elapsed += Time().Delta();
            Object().SetLocalPosition(start * (1 - Clamp01(elapsed / StepTime)));
            co_await NextFrame();
        }
    }
    // Raised before the bead is destroyed, because the handler still unsubscribes from it.
    OnEnd(*this);
    Destroy(Object());
}

TrajectoryView::TrajectoryView() = default;
TrajectoryView::~TrajectoryView() = default;

void TrajectoryView::Describe(Fields& fields) {
    fields.Optional("trajectoryTime", _trajectoryTime);
    fields.Required("circlePrefab", _circlePrefab);
    fields.Optional("delayBetweeDots", _delayBetweeDots);
}

void TrajectoryView::Construct(Tank& tank) {
    _circles.clear();
    _tank = tank;
    // The dots must exist before Emitting starts, as it reads their start position and list.
    _draw = std::make_unique<TrajectoryDraw>(_trajectoryTime);
    StartCoroutine(Emitting());
    _isConstructed = true;
}

// Runs on even while the beads are hidden; OnUpdate alone decides whether they show. A bead with
// 30 dots lives about 3 s, so at a delay of 0.3 s some ten are under way at once.
Routine TrajectoryView::Emitting() {
    while (true) {
        const Ref<TrajectoryViewCircle> circle = Instantiate(_circlePrefab, _draw->StartPosition());
        circle->Construct(_draw->Points());
        circle->OnEnd.Subscribe(this, &TrajectoryView::OnCircleEnd);
        _circles.push_back(circle);
        co_await Seconds(_delayBetweeDots);
    }
}

void TrajectoryView::OnCircleEnd(TrajectoryViewCircle& circle) {
    circle.OnEnd.Unsubscribe(this, &TrajectoryView::OnCircleEnd);
    // Also drops references that have become empty.
    std::erase_if(_circles, [&](const Ref<TrajectoryViewCircle>& each) { return !each || each.Get() == &circle; });
}

void TrajectoryView::OnUpdate() {
    if (!_isConstructed || !_tank) return;
    // Health is null before Tank::Construct, so the tank must be constructed by the first update.
    if (_tank->Health()->Current <= 0) {
        Object().SetActive(false);
        return;
    }
    const bool isShown = !_tank->IsMoving() && _tank->IsItsTurn();
    // Set on every update, so that beads sent out since the last one get the right state too.
    for (const Ref<TrajectoryViewCircle>& circle : _circles) {
        if (!circle) continue;
        if (isShown) {
            circle->Show();
        } else {
            circle->Hide();
        }
    }
    if (isShown) {
        _draw->Show(_trajectoryTime, _tank->FirePower(), _tank->Barrel().Object().Right(),
                    _tank->Barrel().AttackPoint().Position(), _tank->CurrentProjectile());
    }
}

void TrajectoryAnimation::Describe(Fields& fields) {
    fields.Required("lineRenderer", _lineRenderer);
    fields.Optional("speed", _speed);
}

void TrajectoryAnimation::OnUpdate() {
    // Repeat keeps the scroll within one picture length: at speed 2, a 0.1 s frame takes 0.9 to
    // 1.1, which wraps to 0.1.
    _lineRenderer->SetScroll(Repeat(_lineRenderer->Scroll() + Time().Delta() * _speed, 1));
}

}  // namespace tarvelo::drumfire
