/*
 * Carries enemies from the start of a path to its finish and switches the paths on and off. A
 * touch on the collider has to pass the checks in OnTriggerEnter; then a coroutine for that enemy
 * moves it one fixed step at a time until it arrives or dies. The collider's enabled state is also
 * the record of whether a path is shown. RopeHandler works on the base's whole set and matches
 * ropes to floors by index.
 */
#include "modes/grimhold/ropes/rope_presenter.h"

#include <algorithm>

#include "engine/content/content_library.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/particles/line_renderer.h"
#include "engine/physics/collider.h"
#include "modes/grimhold/base/base_presenter.h"
#include "modes/grimhold/enemies/enemy_presenter.h"

namespace tarvelo::grimhold {

using namespace engine;

void RopePresenter::Describe(Fields& fields) {
    fields.Optional("pathType", _pathType);
    fields.Optional("lineRenderer", _lineRenderer);
    fields.Required("collider", _collider);
    fields.Required("start", _start);
    fields.Required("finish", _finish);
    fields.Optional("speed", _speed);
    fields.Optional("drawOffset", _drawOffset);
    fields.Optional("isEventBehaviour", _isEventBehaviour);
}

void RopePresenter::Construct(bool isEvent) {
    // The line is laid once from the positions at this moment, whereas Carry reads the finish anew
    // on every step.
    if (_lineRenderer) _lineRenderer->Points = {_start->Position() + _drawOffset, _finish->Position() + _drawOffset};
    _isEventBehaviour = isEvent;
}

void RopePresenter::SetActive(bool isActive) {
    _collider->SetEnabled(isActive);
    if (_pathType == PathType::RopePath && _lineRenderer) _lineRenderer->SetEnabled(isActive);
}

bool RopePresenter::IsShown() const { return _collider->IsEnabled(); }

bool RopePresenter::Takes(const EnemyPresenter& enemy) const {
    if (!_isEventBehaviour) return true;
    switch (enemy.EnemyVariation()) {
        case CharacterVariation::PlonkoEventSpider:
            return _pathType == PathType::RopePath;
        case CharacterVariation::PlonkoEventFlyable:
            return _pathType == PathType::FlyPath;
        default:
            return false;
    }
}

void RopePresenter::OnTriggerEnter(Collider& other) {
    const Ref<EnemyPresenter> enemy = other.Object().GetComponentInParent<EnemyPresenter>();
    // IsOnRope turns away an enemy already being carried, so that two coroutines do not pull at
    // it.
    if (!enemy || !Takes(*enemy) || enemy->Movement().IsOnRope() || !enemy->StatsValue().IsAlive()) return;
    enemy->EnemyMovement().OnRopeEnter();
    StartCoroutine(Carry(enemy));
}

Routine RopePresenter::Carry(Ref<EnemyPresenter> enemy) {
    IEnemyMovement& movement = enemy->EnemyMovement();
    movement.OnRopeMoving(_start->Position());
    for (;;) {
        // The enemy can be gone or dead after the wait, so the test comes before movement, a
        // reference obtained from it, is used again.
        co_await NextFixedStep();
        // One killed on the way is left to fall.
        if (!enemy || !enemy->StatsValue().IsAlive()) co_return;
        const Vec2 at = movement.GetPosition();
        const Vec2 finish = _finish->Position();
        if ((finish - at).Length() <= FinishReach) {
            movement.OnRopeExit();
            co_return;
        }
        // Distance per step is speed times step length: 3 units a second at a step of 0.02 seconds
        // is 0.06 units.
        movement.OnRopeMoving(MoveTowards(at, finish, _speed * Clock::FixedDelta));
    }
}

void RopeHandler::Describe(Fields& fields) {
    fields.Required("ropes", _ropes);
    fields.Required("baseBuildingFloors", _baseBuildingFloors);
}

void RopeHandler::Construct(bool isEvent) {
    for (const Ref<RopePresenter>& rope : _ropes) rope->Construct(isEvent);
}

void RopeHandler::TryChangeView(bool isShown) {
    // Ropes or floors without a partner are skipped: with 3 ropes and 2 floors, the third rope is
    // not touched here. A floor that is not built leaves its rope in its present state.
    const std::size_t count = std::min(_ropes.size(), _baseBuildingFloors.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (_baseBuildingFloors[i]->Builded()) _ropes[i]->SetActive(isShown);
    }
}

}  // namespace tarvelo::grimhold
