/*
 * Picks from its views the one whose game mode matches, then shows that view's figure and loops
 * its clip. SetMode comes first, because Activate and Play work on the view it picked.
 */
#include "shell/tutorial/tutorial_player.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace tarvelo::shell {

using namespace engine;

void TutorialView::Describe(Fields& fields) {
    fields.Required("graphic", Graphic);
    fields.Required("animation", Animation);
    fields.Required("gameMode", GameMode);
}

void TutorialPlayer::Describe(Fields& fields) { fields.Required("view", _view); }

void TutorialPlayer::SetMode(GameMode mode) {
    _chosen = nullptr;
    for (const Ref<TutorialView>& view : _view) {
        if (view->GameMode == mode) _chosen = view;
    }
}

void TutorialPlayer::Activate() {
    _chosen->Graphic->Object().SetActive(true);
    Object().SetActive(true);
}

void TutorialPlayer::Play() const { _chosen->Graphic->Play(_chosen->Animation, {.Track = 1, .Loop = true, .Fade = 0}); }

void TutorialPlayer::Deactivate() {
    // Hides the figures of all views, not just the chosen one, so it needs no mode to be set or
    // matched.
    for (const Ref<TutorialView>& view : _view) view->Graphic->Object().SetActive(false);
    Object().SetActive(false);
}

}  // namespace tarvelo::shell
