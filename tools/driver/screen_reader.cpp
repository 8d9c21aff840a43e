/*
 * Judges from the scene's objects what a person at the screen could see, read and touch.
 * ScreenBoundsOf lies under it all: ScrollerHiding, IsShown and TouchPointOf each start from the
 * rectangle that it gives. FindNamed and ButtonsAndLabels walk all the objects and put those
 * questions to each candidate. No state is kept between calls, so an answer holds only for the
 * moment it was asked.
 */
#include "driver/screen_reader.h"

#include <algorithm>
#include <array>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"

namespace tarvelo::driver {

using namespace engine;

namespace {

constexpr float MinShownAlpha = 0.01F;
constexpr float MinShownScale = 0.01F;

// A finger tries the middle first, and then beside whatever sits there.
constexpr std::array<Vec2, 5> TouchPlaces{{{0.5F, 0.5F}, {0.2F, 0.5F}, {0.8F, 0.5F}, {0.5F, 0.8F}, {0.5F, 0.2F}}};

bool IsInterface(const GameObject& object) { return Canvas::Of(object) || object.GetComponent<Label>(); }

// Beneath a canvas a scale of (1, 0.005) hides the tree, as 0.005 is under MinShownScale;
// elsewhere only zero on both axes does. Abs keeps a mirrored object, with a scale of -1, from
// passing for a shrunk one.
bool HidesItsTree(const GameObject& object) {
    const auto group = object.GetComponent<CanvasGroup>();
    const auto canvas = object.GetComponent<Canvas>();
    const Vec2 scale = Abs(object.LocalScale());
    const bool isShrunk = !canvas && Canvas::Of(object) && std::min(scale.X, scale.Y) < MinShownScale;
    return (group && group->IsEnabled() && group->Alpha() < MinShownAlpha) || (canvas && !canvas->IsEnabled()) ||
           isShrunk || scale == Vec2{};
}

bool IsClear(const Graphic& graphic) { return !graphic.IsEnabled() || graphic.Alpha() < MinShownAlpha; }

/// Nothing but a graphic, and one that cannot be seen. A clear area that listens for fingers is meant to be found.
bool IsBlank(GameObject& object) {
    // Children may draw something of their own, so an object that has any is never blank. A clear
    // graphic whose presses go to a parent still is.
    const auto graphic = object.GetComponent<Graphic>();
    return graphic && IsClear(*graphic) && object.ChildCount() == 0 && PointerRouter::PressTargetOf(object) != object;
}

Ref<Label> ShownLabelOn(GameObject& object) {
    const auto label = object.GetComponent<Label>();
    return label && !IsClear(*label) && IsShown(object) ? label : nullptr;
}

Ref<Label> FirstShownLabel(GameObject& object) {
    for (const Ref<Label>& label : object.GetComponentsInChildren<Label>()) {
        if (ShownLabelOn(label->Object())) return label;
    }
    return nullptr;
}

/// On one line, as a person would type it.
std::string Reading(const Label& label) {
    std::string text = PlainText(label.Text());
    std::ranges::replace(text, '\n', ' ');
    // In a text of nothing but spaces the search gives npos, and npos + 1 wraps to 0, so all of it
    // is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text.erase(0, text.find_first_not_of(' '));
}

bool HasPathEnding(const GameObject& object, std::string_view tail) {
    // The slashes in front make only whole names match: for "Menu/Panel/Play" the tail
    // "Panel/Play" fits and "nel/Play" does not.
    return tail.ends_with(object.Name()) && ("/" + object.Path()).ends_with("/" + std::string(tail));
}

}  // namespace

std::vector<Ref<GameObject>> FindNamed(std::string_view name) {
    std::vector<std::pair<std::array<bool, 4>, Ref<GameObject>>> ranked;
    for (const Ref<GameObject>& object : Objects().All()) {
        const auto label = object->GetComponent<Label>();
        const bool isNamed = HasPathEnding(*object, name) && IsInterface(*object);
        if (!isNamed && !(label && Reading(*label) == name)) continue;

        const bool isShown = isNamed ? IsShown(*object) : static_cast<bool>(ShownLabelOn(*object));
        const bool isInReach = isShown && (ScrollerHiding(*object) || TouchPointOf(*object));
        const bool listens = static_cast<bool>(PointerRouter::PressTargetOf(object));
        ranked.push_back({{!isShown, !isInReach, !listens, !isNamed}, object});
    }
    // False sorts before true and the earlier tests weigh more, so a label in reach that matches
    // by text alone, {0,0,0,1}, comes ahead of a hidden object of that very name, {1,1,0,0}. Ties
    // keep the order of Objects().All().
    std::ranges::stable_sort(ranked, {}, [](const auto& entry) { return entry.first; });

    std::vector<Ref<GameObject>> objects;
    for (const auto& [rank, object] : ranked) objects.push_back(object);
    return objects;
}

bool IsShown(GameObject& object) {
    if (!object.IsActive() || IsBlank(object)) return false;
    for (Ref<GameObject> above = object; above; above = above->Parent()) {
        if (HidesItsTree(*above)) return false;
    }
    // What is scrolled away may lie off the screen, so the scroll view is judged in its place. The
    // recursion ends because each scroller found is above the object.
    const Ref<ScrollView> scroller = ScrollerHiding(object);
    return scroller ? IsShown(scroller->Object()) : Display().Bounds().Overlaps(ScreenBoundsOf(object));
}

// Gives the nearest enabled one whose bounds miss the centre. The search starts at the parent, so
// a scroll view never hides itself.
Ref<ScrollView> ScrollerHiding(GameObject& object) {
    const Vec2 centre = ScreenBoundsOf(object).Centre();
    for (Ref<GameObject> above = object.Parent(); above; above = above->Parent()) {
        const auto scroller = above->GetComponent<ScrollView>();
        if (!scroller || !scroller->IsEnabled()) continue;
        if (!ScreenBoundsOf(*above).Contains(centre)) return scroller;
    }
    return nullptr;
}

Rect ScreenBoundsOf(GameObject& object) {
    // Looking must not change the game, so no rectangle is added.
    const auto frame = object.GetComponent<RectTransform>();
    if (!frame && object.Parent()) return ScreenBoundsOf(*object.Parent());

    const Rect bounds = frame ? frame->WorldBounds() : Rect{object.Position(), object.Position()};
    const Ref<Canvas> canvas = Canvas::Of(object);
    // An overlay canvas has its bounds in screen positions already; without a main camera the
    // bounds stay as they are.
    const bool isInWorld = Camera::Main() && !(canvas && canvas->IsOverlay());
    return isInWorld ? Camera::Main()->WorldToScreen().Bounds(bounds) : bounds;
}

std::optional<Vec2> TouchPointOf(GameObject& object) {
    const Ref<GameObject> listener = PointerRouter::PressTargetOf(object);
    for (const Vec2 place : TouchPlaces) {
        // Clipping comes first, so a button from 1200 to 1400 on a screen 1280 wide is tried at
        // 1240 and not at 1300.
        const Vec2 point = ScreenBoundsOf(object).Intersection(Display().Bounds()).At(place);
        const Ref<GameObject> hit = Ui().TopHit(point);
        // A caption on top of a button counts as the button, as long as both lead to the same
        // listener.
        if (hit && (listener ? PointerRouter::PressTargetOf(hit) == listener : hit->IsUnder(object))) return point;
    }
    return std::nullopt;
}

std::optional<std::string> TextOf(GameObject& object) {
    const Ref<Label> label = FirstShownLabel(object);
    return label ? std::optional(Reading(*label)) : std::nullopt;
}

std::vector<Ref<GameObject>> ButtonsAndLabels() {
    std::vector<Ref<GameObject>> listed;
    std::vector<Ref<Label>> captions;
    for (const Ref<GameObject>& object : Objects().All()) {
        if (!object->IsActive() || !IsInterface(*object) || !IsShown(*object) || ScrollerHiding(*object)) continue;

        if (PointerRouter::PressTargetOf(object) == object && TouchPointOf(*object)) {
            listed.push_back(object);
            captions.push_back(FirstShownLabel(*object));
        } else if (const Ref<Label> label = ShownLabelOn(*object)) {
            // Leaves out a label that already stands for a button, which needs the button to come
            // earlier in Objects().All(). A button's second label is listed by itself.
            if (!label->Text().empty() && std::ranges::count(captions, label) == 0) listed.push_back(object);
        }
    }
    return listed;
}

}  // namespace tarvelo::driver
