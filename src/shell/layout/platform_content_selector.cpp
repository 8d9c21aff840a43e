/*
 * When its object is created, this component turns one of two optional objects on and the other
 * off, depending on the platform.
 */
#include "shell/layout/platform_content_selector.h"

#include "engine/content/fields.h"
#include "shell/layout/current_platform.h"

namespace tarvelo::shell {

using namespace engine;

namespace {

// Either reference may be null, so a piece that exists on one platform only needs no counterpart.
void ShowOnly(Ref<GameObject> shown, Ref<GameObject> hidden) {
    if (shown) shown->SetActive(true);
    if (hidden) hidden->SetActive(false);
}

}  // namespace

void PlatformContentSelector::Describe(Fields& fields) {
    fields.Optional("iosRoot", _iosRoot);
    fields.Optional("androidRoot", _androidRoot);
}

void PlatformContentSelector::OnCreate() {
    CurrentPlatform::SelectAndRunMethod([this] { ShowOnly(_androidRoot, _iosRoot); },
                                        [this] { ShowOnly(_iosRoot, _androidRoot); });
}

}  // namespace tarvelo::shell
