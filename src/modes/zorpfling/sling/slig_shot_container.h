#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace tarvelo::engine {
class Fields;
class GameObject;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class ICoroutine;
class IInput;
}  // namespace tarvelo::shell

namespace tarvelo::zorpfling {

class IHUDZorpflingPresenter;
class ISoundMaster;
class IZorpFactory;
class IZorpLevelPresenter;
class ZorpDronPresenter;

/// The drones of the level, waiting behind the sling. They come onto it one at a time.
class ISlingShotContainer {
public:
    virtual ~ISlingShotContainer() = default;

    /// The drone on the sling, ready to go; empty while none is.
    virtual engine::Ref<ZorpDronPresenter> Current() const = 0;
    virtual bool IsReady() const = 0;
    virtual void OnLevelLoaded(IZorpLevelPresenter& level) = 0;
    /// The drone on the sling has gone.
    virtual void OnShoted() = 0;
    /// Brings the next drone after `delay` seconds of game time, or tells that there are no more.
    virtual void SetNext(float delay) = 0;
};

class SligShotContainer : public engine::Tracked, public ISlingShotContainer {
public:
    static constexpr float Duration = 0.7F;  // seconds of the hop onto the sling
    static constexpr float JumpPower = 0.25F;
    static constexpr float OffSet = -0.55F;  // between two waiting drones
    /// Seconds of game time after the last launch when the drones count as spent, even if it touched nothing.
    static constexpr float LastFlightLimit = 8;

    void Describe(engine::Fields& fields);
    void Construct(engine::Ref<shell::IInput> input, IHUDZorpflingPresenter& hud, IZorpFactory& factory,
                   engine::Ref<engine::GameObject> pushPoint, shell::ICoroutine& host, ISoundMaster* soundMaster);

    engine::Ref<ZorpDronPresenter> Current() const override { return _current; }
    bool IsReady() const override { return static_cast<bool>(_current); }
    void OnLevelLoaded(IZorpLevelPresenter& level) override;
    void OnShoted() override;
    void SetNext(float delay) override;

private:
    engine::Routine BringNext(float delay);
    engine::Routine ReportTheEnd();
    void OnLanded(engine::Ref<ZorpDronPresenter> drone);

    std::vector<engine::Ref<ZorpDronPresenter>> _presenterList;  // front first
    engine::Ref<engine::GameObject> _container;
    engine::Ref<engine::GameObject> _pushPoint;
    bool _isLastDamaged = false;
    IHUDZorpflingPresenter* _hud = nullptr;
    IZorpFactory* _factory = nullptr;
    shell::ICoroutine* _coroutine = nullptr;
    ISoundMaster* _soundMaster = nullptr;
    engine::Ref<shell::IInput> _input;
    IZorpLevelPresenter* _level = nullptr;
    engine::Ref<ZorpDronPresenter> _current;
    bool _hasLaunched = false;
    bool _hasReportedTheEnd = false;
};

}  // namespace tarvelo::zorpfling
