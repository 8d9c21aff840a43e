/*
 * Draws a magazine as a row of icons, made once by Construct and repainted in full whenever the
 * value changes; whether a round is loaded is stored nowhere but in the active flag of its
 * overlay.
 */
#include "modes/tolvern/hud/ammo_view.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace tarvelo::tolvern {

using namespace engine;

void AmmoPresenter::Describe(Fields& fields) { fields.Required("disabledBullet", _disabledBullet); }

void AmmoPresenter::SetLoaded(bool isLoaded) const { _disabledBullet->Object().SetActive(!isLoaded); }

bool AmmoPresenter::IsLoaded() const { return !_disabledBullet->Object().IsActiveSelf(); }

void AmmoView::Describe(Fields& fields) {
    fields.Required("ammoPrefab", _ammoPrefab);
    fields.Required("container", _container);
}

void AmmoView::Construct(int maxValue) {
    for (int i = 0; i < maxValue; ++i) {
        const Ref<AmmoPresenter> icon = Instantiate(_ammoPrefab, _container);
        icon->SetLoaded(true);
        _ammoPresenters.push_back(icon);
    }
    // Index 0 is now the icon made last. With 6 rounds and a value of 2, the icons made sixth and
    // fifth stay lit.
    std::ranges::reverse(_ammoPresenters);
}

void AmmoView::OnValueChanged(int value, int /*maxValue*/) {
    for (const Ref<AmmoPresenter>& icon : _ammoPresenters) icon->SetLoaded(false);
    // A value above Count() lights the whole row; zero or less lights none.
    for (int i = 0; i < value && i < Count(); ++i) _ammoPresenters[i]->SetLoaded(true);
}

int AmmoView::LoadedCount() const {
    return static_cast<int>(std::ranges::count_if(_ammoPresenters, [](const auto& icon) { return icon->IsLoaded(); }));
}

}  // namespace tarvelo::tolvern
