/*
 * Builds the tweens that fade, fill and recolour screen elements, and turns numbers and time spans
 * into text. The enabling and disabling fades go through one helper that first completes other
 * tweens on the target; `GetDisableFade` and the `DO` functions start theirs directly. For whole
 * groups, input is switched at once and only the alpha is left to the tween, so a group that is
 * fading out no longer takes presses.
 */
#include "shell/toolkit/extentions_canvases.h"

#include <array>

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace tarvelo::shell::ExtentionsCanvases {

using namespace engine;

namespace {

// The index is the number of divisions by `SuffixStep`, so the order matters: one division gives
// K, two give M.
constexpr std::array<std::string_view, 9> _formatName = {"", "K", "M", "T", "B", "S", "Q", "R", "X"};
constexpr double SuffixStep = 1000;

// `T` picks the `DOFade` overload: a canvas group has its own, while a label goes through the
// renderer's and so gets its easing. The tween is returned so that callers can add a delay or a
// callback.
template <class T>
Tween& FadeAfterOthers(Ref<T> target, float alpha, float duration) {
    // Completes the tweens that name this target. Those built here are made `WithoutTarget`, so
    // earlier fades from these functions keep running.
    TweenFactory::CompleteOn(target);
    return DOFade(target, alpha, duration);
}

// Both flags change together: a group that is switched off but still blocked rays would keep
// presses from what lies behind it.
void SetInteractive(CanvasGroup& group, bool isInteractive) {
    group.SetInteractable(isInteractive);
    group.SetBlocksRays(isInteractive);
}

// A negative span counts as zero, and whole days are dropped: 90061 seconds is one day and 3661
// seconds, which gives 1 hour, 1 minute and 1 second.
std::chrono::hh_mm_ss<std::chrono::seconds> TimeOfDay(std::chrono::seconds span) {
    return std::chrono::hh_mm_ss(std::max(span, std::chrono::seconds(0)) % std::chrono::days(1));
}

}  // namespace

void EnableGroup(Ref<CanvasGroup> group, float duration) {
    EnableInteractGroup(group);
    EnableFade(group, duration);
}

void DisableGroup(Ref<CanvasGroup> group, float duration) {
    DisableInteractGroup(group);
    DisableFade(group, duration);
}

// The delay holds back only the fade. With the defaults the group takes input at once, starts to
// appear after 0.5 seconds and is fully shown after 0.8.
void DelayedEnableGroup(Ref<CanvasGroup> group, float duration, float delay) {
    EnableInteractGroup(group);
    FadeAfterOthers(group, 1, duration).Delay(delay);
}

// Input ends at once, while the group stays in view until the delay is over.
void DelayedDisableGroup(Ref<CanvasGroup> group, float duration, float delay) {
    DisableInteractGroup(group);
    FadeAfterOthers(group, 0, duration).Delay(delay);
}

void EnableInteractGroup(Ref<CanvasGroup> group) { SetInteractive(*group, true); }

void DisableInteractGroup(Ref<CanvasGroup> group) { SetInteractive(*group, false); }

void EnableFade(Ref<CanvasGroup> group, float duration) { FadeAfterOthers(group, 1, duration); }

void DisableFade(Ref<CanvasGroup> group, float duration) { FadeAfterOthers(group, 0, duration); }

void EnableFadeBack(Ref<CanvasGroup> group, Callback complete, float duration) {
    FadeAfterOthers(group, 1, duration).OnComplete(std::move(complete));
}

// Completes nothing on the group first, and hands the tween to the caller to extend.
Tween& GetDisableFade(Ref<CanvasGroup> group, float duration) { return DOFade(group, 0, duration); }

void EnableFadeText(Ref<Label> text, float duration) { FadeAfterOthers(text, 1, duration); }

void DisableFadeText(Ref<Label> text, float duration) { FadeAfterOthers(text, 0, duration); }

Tween& DOFade(Ref<Renderer> renderer, float value, float time) {
    // The check is on the object itself, so a label passed as a plain `Renderer` still eases out.
    const Ease ease = renderer.As<Label>() ? Ease::OutQuad : Ease::Linear;
    return Tweens(renderer).Fade(renderer, value, time).Eased(ease).WithoutTarget();
}

Tween& DOFade(Ref<CanvasGroup> group, float value, float time) {
    return Tweens(group).Fade(group, value, time).WithoutTarget();
}

Tween& DOValue(Ref<Slider> slider, float value, float time) {
    return Tweens(slider).Property(slider, &Slider::Value, &Slider::SetValue, value, time).WithoutTarget();
}

Tween& DOColor(Ref<Label> text, Color color, float time) {
    return Tweens(text).Recolor(text, color, time).WithoutTarget();
}

void DOFadeImage(Ref<Renderer> image, float value, float duration, Callback complete) {
    DOFade(image, value, duration).OnComplete(std::move(complete));
}

void DOFadeSprite(Ref<Renderer> sprite, float value, float duration, Callback complete) {
    DOFade(sprite, value, duration).OnComplete(std::move(complete));
}

void DOValueBack(Ref<Slider> slider, float value, float duration, Callback complete) {
    DOValue(slider, value, duration).OnComplete(std::move(complete));
}

std::string FormatNumbers(float value) {
    if (value <= 0) return "0";
    if (value < SuffixStep) return fmt::format("{:.0f}", std::round(value));

    double quotient = value;
    std::size_t suffix = 0;
    // 1500000 is divided twice and ends as 1.5 with M. The loop stops at the last suffix, so
    // beyond it the number itself grows: 1e27 becomes "1000.0X".
    for (; quotient >= SuffixStep && suffix + 1 < _formatName.size(); ++suffix) quotient /= SuffixStep;
    // Rounds to tenths with halves going up, so 1250 becomes "1.3K". One decimal is always
    // written: 2000 is "2.0K".
    return fmt::format("{:.1f}{}", std::round(quotient * 10) / 10, _formatName[suffix]);
}

void SetShortTimeFormat(Ref<Label> text, std::chrono::seconds span) {
    const auto time = TimeOfDay(span);
    text->SetText(fmt::format("{:02}:{:02}", time.minutes().count(), time.seconds().count()));
}

void SetFullTimeFormat(Ref<Label> text, std::chrono::seconds span) {
    const auto time = TimeOfDay(span);
    text->SetText(
        fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count()));
}

}  // namespace tarvelo::shell::ExtentionsCanvases
