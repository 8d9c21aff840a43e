#include "shell/screens/animated_screen.h"

#include "engine/animation/skeleton/state_animator.h"
#include "engine/content/fields.h"
#include "engine/ui/canvas_group.h"

namespace tarvelo::shell {

using namespace engine;

void AnimatedScreen::Describe(Fields& fields) {
    Screen::Describe(fields);
    fields.Required("animator", _animator);
    fields.Required("canvasGroup", _canvasGroup);
}

void AnimatedScreen::Activate() {
    // A closing that is under way would switch the window off again.
    if (_closing) Screen::Deactivate();
    Screen::Activate();
    _canvasGroup->SetInteractable(true);
}

void AnimatedScreen::Deactivate() {
    _canvasGroup->SetInteractable(false);
    if (!Object().IsActive()) return Screen::Deactivate();
    if (_closing) return;

    _animator->SetTrigger("Close");
    _closing = StartCoroutine(Close());
}

Routine AnimatedScreen::Close() {
    // By then the animator has entered the closing state, and played one frame of it.
    co_await EndOfFrame();
    co_await Seconds(_animator->Current()->Length() - Time().Delta());
    Screen::Deactivate();
}

}  // namespace tarvelo::shell
