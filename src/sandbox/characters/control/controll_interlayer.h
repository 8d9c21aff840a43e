#pragma once

#include "engine/content/config.h"
#include "engine/content/template.h"

namespace tarvelo::sandbox {

class AIEnemyTarget;
class Character;
class CharacterInteractionTrigger;
class GameComponets;
class IInputListener;
class PlayableCharacterMark;
class PlayerCharacterControll;
class PuppetRotator;
struct BaseInputConfig;

class IControllInterlayer {
public:
    virtual ~IControllInterlayer() = default;

    virtual bool UnderControll() const = 0;

    /// Each does nothing when things already stand that way.
    virtual void StartControll() = 0;
    virtual void StopControll() = 0;
};

/// Hands its character to the player at a tap on the mark, by making a controller for it, and takes it back on the
/// exit button, on death, or when the character is removed.
class ControllInterlayer : public engine::Component, public IControllInterlayer {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(GameComponets& gameComponets);

    bool UnderControll() const override { return _underControll; }
    void StartControll() override;
    void StopControll() override;

private:
    void OnDestroy() override;

    void ShowAsControlled(bool isControlled) const;
    void OnCharacterDie();

    engine::Template<PlayerCharacterControll> _playerTemplate;
    engine::Ref<engine::GameObject> _characterParent;
    engine::Ref<PlayableCharacterMark> _playableCharacterMark;
    engine::Ref<CharacterInteractionTrigger> _characterInteractionTrigger;
    engine::Ref<AIEnemyTarget> _aiEnemyTarget;
    engine::Config<BaseInputConfig> _inputConfig;
    engine::Ref<engine::GameObject> _mainBody;
    engine::Ref<PuppetRotator> _puppetRotator;
    engine::Ref<Character> _character;

    engine::Ref<GameComponets> _gameComponets;
    engine::Ref<IInputListener> _inputListener;
    engine::Ref<PlayerCharacterControll> _playerCharacterControll;
    bool _underControll = false;
    bool _reload = false;
};

}  // namespace tarvelo::sandbox
