/*
 * Shows or hides one tutorial page through its canvas group, without deactivating the page's
 * object; being constructed hides it, so a page stays out of sight until PlayTutor is called.
 */
#include "modes/zorpfling/tutorial/zorp_tutor_view.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/content/fields.h"
#include "engine/ui/canvas_group.h"
#include "shell/toolkit/extentions_canvases.h"

namespace tarvelo::zorpfling {

using namespace engine;

void ZorpTutorView::Describe(Fields& fields) {
    fields.Required("skeletonGraphic", _skeletonGraphic);
    fields.Required("canvasGroup", _canvasGroup);
}

void ZorpTutorView::PlayTutor() { shell::ExtentionsCanvases::EnableGroup(_canvasGroup, 0); }

void ZorpTutorView::StopTutor() { shell::ExtentionsCanvases::DisableGroup(_canvasGroup, 0); }

}  // namespace tarvelo::zorpfling
