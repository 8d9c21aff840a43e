/*
 * Runs the queue of drones from level load to the last shot. Loading fills the row, SetNext waits
 * and hops the front drone onto the sling, and landing makes it current until OnShoted clears it.
 * Once the row is empty, SetNext instead starts the wait that ends with word to the HUD.
 */
#include "modes/zorpfling/sling/slig_shot_container.h"

#include <stdexcept>

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "modes/zorpfling/drones/zorp_dron_presenter.h"
#include "modes/zorpfling/levels/hud_zorpfling_presenter.h"
#include "modes/zorpfling/levels/zorp_level_presenter.h"
#include "modes/zorpfling/scene/zorp_factory.h"
#include "modes/zorpfling/sound/sound_master.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::zorpfling {

using namespace engine;

namespace {

constexpr float ShiftSeconds = 0.5F;  // for the row to close up

}  // namespace

void SligShotContainer::Describe(Fields& fields) { fields.Required("container", _container); }

void SligShotContainer::Construct(Ref<shell::IInput> input, IHUDZorpflingPresenter& hud, IZorpFactory& factory,
                                  Ref<GameObject> pushPoint, shell::ICoroutine& host, ISoundMaster* soundMaster) {
    if (soundMaster == nullptr) throw std::invalid_argument("soundMaster");
    _input = input;
    _hud = &hud;
    _factory = &factory;
    _pushPoint = pushPoint;
    _coroutine = &host;
    _soundMaster = soundMaster;
}

void SligShotContainer::OnLevelLoaded(IZorpLevelPresenter& level) {
    _level = &level;
    const auto& types = level.Types();
    for (std::size_t i = 0; i < types.size(); ++i) {
        const Ref<ZorpDronPresenter> drone = _factory->Create(types[i]);
        // A kind without a template is skipped, but its place in the row stays open, since
        // positions follow the index: 0, -0.55, -1.1.
        if (!drone) continue;
        drone->Object().SetParent(_container);
        drone->Object().SetLocalPosition({static_cast<float>(i) * OffSet, 0});
        _presenterList.push_back(drone);
    }
    // With the 0.7 second hop, the first drone is ready about 1.2 seconds after loading.
    SetNext(0.5F);
}

void SligShotContainer::OnShoted() {
    _soundMaster->Play(SoundType::SlingShoot);
    _current = nullptr;
    _hasLaunched = true;
}

void SligShotContainer::SetNext(float delay) {
    // Only a knock after this moment tells that the drones have done what they could.
    _isLastDamaged = false;
    if (_presenterList.empty()) {
        if (!std::exchange(_hasReportedTheEnd, true)) _coroutine->StartCoroutine(ReportTheEnd());
        return;
    }
    _coroutine->StartCoroutine(BringNext(delay));
}

Routine SligShotContainer::ReportTheEnd() {
    // Counted from the start of this routine: begun at 20, the limit falls at 28.
    const double giveUpAt = Time().Now() + LastFlightLimit;
    // The condition reads the flags through pointers, so it sees changes made while it waits. The
    // container must outlive the wait.
    const bool* isLastDamaged = &_isLastDamaged;
    const bool* hasLaunched = &_hasLaunched;
    co_await Until([isLastDamaged, hasLaunched, giveUpAt] {
        return *isLastDamaged || (*hasLaunched && Time().Now() >= giveUpAt);
    });
    _hud->OnRagdollsEnd();
}

Routine SligShotContainer::BringNext(float delay) {
    co_await Seconds(delay);
    // The row may have emptied during the delay; going back through SetNext takes the branch that
    // reports the end.
    if (_presenterList.empty()) {
        SetNext(delay);
        co_return;
    }
    // The drone stays at the front of the row until it has landed.
    const Ref<ZorpDronPresenter> drone = _presenterList.front();
    Tweens(this)
        .Jump(&drone->Object(), _pushPoint->Position(), JumpPower, 1, Duration)
        .Eased(Ease::InBack)
        .OnComplete([this, drone] { OnLanded(drone); });
}

void SligShotContainer::OnLanded(Ref<ZorpDronPresenter> drone) {
    _current = drone;
    drone->Construct(
        _input, [this] { _isLastDamaged = true; }, *_soundMaster);
    // Removed before the loop, so that only those still waiting move up.
    std::erase(_presenterList, drone);
    for (const auto& waiting : _presenterList) {
        GameObject& object = waiting->Object();
        // OffSet is negative, so subtracting it moves towards the sling: a drone at -1.1 goes to
        // -0.55.
        Tweens(this).LocalMoveX(&object, object.LocalPosition().X - OffSet, ShiftSeconds);
    }
}

}  // namespace tarvelo::zorpfling
