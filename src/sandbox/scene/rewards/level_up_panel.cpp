/*
 * Collects the objects of the levels gained and, if there are any, grows the panel and adds them
 * to it in turn. Showing does not unlock: ApplyRewards does that from the same list, so
 * PrepareRewards or Show has to come first.
 */
#include "sandbox/scene/rewards/level_up_panel.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "sandbox/scene/progress/object_access.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float EMERGENCY_DURATION = 1;
constexpr Ease EMERGENCY_EASE = Ease::OutBack;
constexpr float SHOW_REWARD_DURATION = 1;
constexpr float RewardStartScale = 1.3F;

}  // namespace

void RewardUI::Describe(Fields& fields) {
    fields.Required("image", _image);
    fields.Required("name", _name);
}

void RewardUI::Show(const BaseData& data) {
    _image->SetSprite(data.Image);
    _name->SetText(data.Name);
    // With From, the scale given is where the tween begins, so the item starts at 1.3 and settles
    // to its own size.
    Tweens().Scale(Object(), RewardStartScale, SHOW_REWARD_DURATION).From().Eased(Ease::OutBack);
}

void LevelUpPanel::Describe(Fields& fields) {
    fields.Required("label", _label);
    fields.Required("rewardParent", _rewardParent);
    fields.Required("rewardPrefab", _rewardPrefab);
}

void LevelUpPanel::Construct(ObjectAccess& objectAccess) { _objectAccess = objectAccess; }

void LevelUpPanel::Show(int level, int fakeLevel) {
    _isOpened = true;
    PrepareRewards(level, fakeLevel);
    _label->SetText(fmt::format("LEVEL {}", fakeLevel));
    if (!HaveRewards()) return;

    // Shrunk to nothing before it is switched on, so that it does not flash up at full size ahead
    // of the reveal.
    Object().SetLocalScale({});
    Object().SetActive(true);
    StartCoroutine(Reveal());
}

void LevelUpPanel::PrepareRewards(int level, int fakeLevel) {
    // Emptied first, or a second call would list the earlier rewards again.
    _unlockedObjects.clear();
    // Going from 3 to 5 collects the objects of levels 4 and 5; equal levels collect none.
    for (int reached = level + 1; reached <= fakeLevel; ++reached) {
        std::ranges::copy(_objectAccess->GetObjectForLevel(reached), std::back_inserter(_unlockedObjects));
    }
}

void LevelUpPanel::ApplyRewards() {
    for (const Config<BaseData>& data : _unlockedObjects) _objectAccess->UnlockObject(*data);
}

Routine LevelUpPanel::Reveal() {
    const Ref<Tween> emerging = Tweens().Scale(Object(), 1, EMERGENCY_DURATION).Eased(EMERGENCY_EASE);
    co_await Finished(emerging);
    for (std::size_t i = 0; i < _unlockedObjects.size(); ++i) {
        Instantiate(_rewardPrefab, _rewardParent)->Show(*_unlockedObjects[i]);
        // As long as the item's own tween, so that one has settled when the next appears.
        co_await RealSeconds(SHOW_REWARD_DURATION);
    }
}

}  // namespace tarvelo::sandbox
