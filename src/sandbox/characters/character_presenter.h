/*
 * Declares the entity that assembles a puppet character. Content fills the references to its main
 * parts, and `Construct` finds the rest among the children, then hands them on to the character
 * and its helpers.
 */
#pragma once

#include "sandbox/core/tarvelo_entity.h"
#include "shell/toolkit/setup_own_colliders_ignor.h"

namespace tarvelo::sandbox {

class AIZombie;
class Character;
class ControllInterlayer;
class DestructAnimationOverrider;
class DestructionPartGenerator;
class HealthComponent;
class PhysicleMaterialsHandler;
class PlayableCharacterMark;
class TitanPresenter;

/// Wires all the parts of a puppet character to each other and to the scene, once.
class CharacterPresenter : public TarveloEntity {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(sandbox::GameComponets& gameComponets) override;

    // Empty before the first `Construct`. Afterwards it also holds the colliders of children that
    // were inactive.
    const std::vector<engine::Ref<engine::Collider>>& Colliders() const { return _colliders; }

private:
    void SetUpBodies();
    // Fills `_destructionPartGenerators`, so it has to run before the character is given that
    // list.
    void SetUpDamage(sandbox::GameComponets& gameComponets);

    // This and the next two are required and used without a test. The four after them may be null.
    engine::Ref<Character> _character;
    engine::Ref<HealthComponent> _healthComponent;
    engine::Ref<engine::GameObject> _cameraPoint;
    engine::Ref<PlayableCharacterMark> _playableCharacterMark;
    engine::Ref<ControllInterlayer> _controllInterlayer;
    engine::Ref<AIZombie> _aIZombie;
    engine::Ref<TitanPresenter> _titan;
    float _gravityScaleDefault = 1;

    // Found among its children when it is wired.
    std::vector<engine::Ref<PhysicleMaterialsHandler>> _physicleMaterialsHandlers;
    std::vector<engine::Ref<DestructionPartGenerator>> _destructionPartGenerators;
    std::vector<engine::Ref<DestructAnimationOverrider>> _destructAnimationOverriders;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    shell::SetupOwnCollidersIgnor _setupOwnCollidersIgnor;
    // Set by the first `Construct` and not cleared again.
    bool _isWired = false;
};

}  // namespace tarvelo::sandbox
