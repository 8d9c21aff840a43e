#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/ref.h"

namespace tarvelo::engine {
class CanvasGroup;
class Label;
class Renderer;
class Slider;
class Tween;
}  // namespace tarvelo::engine

/// How every screen shows, hides and fades things, and writes numbers and times.
///
/// The tweens run on game time and end with what they fade, but do not name it as their target. So a second fade does
/// not stop the first: both run, and the later one has the last word in each frame.
namespace tarvelo::shell::ExtentionsCanvases {

inline constexpr float Duration = 0.3F;
inline constexpr float Delay = 0.5F;

using Callback = std::function<void()>;

// These switch the group's controls and ray hits at once, and then fade it.
void EnableGroup(engine::Ref<engine::CanvasGroup> group, float duration = Duration);
void DisableGroup(engine::Ref<engine::CanvasGroup> group, float duration = Duration);
void DelayedEnableGroup(engine::Ref<engine::CanvasGroup> group, float duration = Duration, float delay = Delay);
void DelayedDisableGroup(engine::Ref<engine::CanvasGroup> group, float duration = Duration, float delay = Delay);

// These only switch.
void EnableInteractGroup(engine::Ref<engine::CanvasGroup> group);
void DisableInteractGroup(engine::Ref<engine::CanvasGroup> group);

// These only fade.
void EnableFade(engine::Ref<engine::CanvasGroup> group, float duration = Duration);
void DisableFade(engine::Ref<engine::CanvasGroup> group, float duration = Duration);
void EnableFadeBack(engine::Ref<engine::CanvasGroup> group, Callback complete, float duration = Duration);
engine::Tween& GetDisableFade(engine::Ref<engine::CanvasGroup> group, float duration = Duration);
void EnableFadeText(engine::Ref<engine::Label> text, float duration = Duration);
void DisableFadeText(engine::Ref<engine::Label> text, float duration = Duration);

/// A label eases out; an image, a sprite or any other renderer fades evenly.
engine::Tween& DOFade(engine::Ref<engine::Renderer> renderer, float value, float time);
engine::Tween& DOFade(engine::Ref<engine::CanvasGroup> group, float value, float time);
engine::Tween& DOValue(engine::Ref<engine::Slider> slider, float value, float time);
engine::Tween& DOColor(engine::Ref<engine::Label> text, engine::Color color, float time);

void DOFadeImage(engine::Ref<engine::Renderer> image, float value, float duration = Duration, Callback complete = {});
void DOFadeSprite(engine::Ref<engine::Renderer> sprite, float value, float duration = Duration, Callback complete = {});
void DOValueBack(engine::Ref<engine::Slider> slider, float value, float duration = Duration, Callback complete = {});

/// "0" for nothing or less, "999", "1.5K", "2.5M".
std::string FormatNumbers(float value);

/// "05:07". Whole hours are left out.
void SetShortTimeFormat(engine::Ref<engine::Label> text, std::chrono::seconds span);

/// "01:05:07". Whole days are left out.
void SetFullTimeFormat(engine::Ref<engine::Label> text, std::chrono::seconds span);

}  // namespace tarvelo::shell::ExtentionsCanvases
