/*
 * Offers one target to the listed enemies at intervals while casting. For each mark, distance and
 * a line-of-sight ray decide whether it takes the target on, keeps it or drops it; the marks
 * themselves remember whom they follow.
 */
#include "sandbox/characters/ai/ai_enemy_target.h"

#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/physics/physics_world.h"
#include "sandbox/characters/ai/ai_enemy_mark.h"

namespace tarvelo::sandbox {

using namespace engine;

void AIEnemyTarget::Describe(Fields& fields) {
    fields.Required("rayCastFrom", _rayCastFrom);
    fields.Required("targetConfig", _targetConfig);
    fields.Optional("blockTriggerLayers", _blockTriggerLayers);
    fields.Optional("castDelay", _castDelay);
    fields.Required("aIAttackDistanceConfig", _aIAttackDistanceConfig);
    fields.Optional("radiusToRemoveTrigger", _radiusToRemoveTrigger);
}

void AIEnemyTarget::OnUpdate() {
    if (!_isCasting || !_aiEnemyHasher || Time().Now() < _lastCastTime + _castDelay) return;
    _lastCastTime = Time().Now();
    for (const Ref<AIEnemyMark>& mark : _aiEnemyHasher->GetAll()) OfferTo(*mark);
}

void AIEnemyTarget::OfferTo(AIEnemyMark& mark) const {
    const Vec2 eye = mark.RaycastEndPoint()->Position();
    const Vec2 sight = _rayCastFrom->Position() - eye;
    const float distance = sight.Length();
    // A lambda, so that the ray is cast only where the cheaper distance test leaves the matter
    // open.
    const auto isHidden = [&] {
        return Physics().Raycast(eye, sight, distance, {_blockTriggerLayers, Triggers::Skip}).has_value();
    };

    // With an AttackDistance of 50 and a removal radius of 200, a mark at 120 keeps this target
    // but would not newly take it on.
    const TargetConfig* followed = mark.TargetConfig().Get();
    if (followed == &_targetConfig) {
        if (distance > _radiusToRemoveTrigger || isHidden()) RemoveTriggerEnemy(mark);
    } else if (followed == nullptr || followed->Priority < _targetConfig.Priority) {
        // Only a strictly higher priority takes a mark over, so two equal targets do not pull it
        // back and forth.
        if (distance < _aIAttackDistanceConfig->AttackDistance && !isHidden()) TriggerEnemy(mark);
    }
}

void AIEnemyTarget::StopCast() {
    _isCasting = false;
    // StopCast also runs from OnDestroy, which may come before a hasher was given.
    if (!_aiEnemyHasher) return;
    for (const Ref<AIEnemyMark>& mark : _aiEnemyHasher->GetAll()) RemoveTriggerEnemy(*mark);
}

void AIEnemyTarget::TriggerEnemy(AIEnemyMark& mark) const { mark.AddTarget(_targetConfig); }

void AIEnemyTarget::RemoveTriggerEnemy(AIEnemyMark& mark) const { mark.RemoveTarget(_targetConfig); }

}  // namespace tarvelo::sandbox
