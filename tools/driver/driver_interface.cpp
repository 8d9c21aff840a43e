/*
 * Finds things in the interface by name, so that they can be tapped, read or listed. A tap by name
 * goes through Reach, which drags scroll views with a real finger until none hides the object and
 * then asks for a point that takes touches. Bounds and touch points come with y running up, and
 * are flipped before they reach a finger or a caller.
 */
#include "driver/driver.h"
#include "driver/screen_reader.h"
#include "engine/core/game_object.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"

namespace tarvelo::driver {

using namespace engine;

namespace {

constexpr int MaxScrollStrokes = 60;
constexpr int StrokeFrames = 6;
constexpr float LongestStroke = 0.8F;  // of the view

// Long enough for a list to forget the finger's speed, or to spring back from its end.
constexpr double SettleSeconds = 0.5;

// When several objects match, the first alone decides whether the name counts as shown.
GameObject& ShownObject(std::string_view name) {
    const std::vector<Ref<GameObject>> found = FindNamed(name);
    if (found.empty()) throw std::runtime_error(fmt::format("the interface has nothing called \"{}\"", name));
    if (!IsShown(*found.front())) throw std::runtime_error(fmt::format("{} is hidden", found.front()->Path()));
    return *found.front();
}

std::runtime_error OutOfReach(GameObject& object) {
    const Ref<GameObject> cover = Ui().TopHit(ScreenBoundsOf(object).Centre());
    return std::runtime_error(cover ? fmt::format("{} is covered by {}", object.Path(), cover->Path())
                                    : fmt::format("{} takes no touches", object.Path()));
}

}  // namespace

void Driver::Tap(std::string_view name) { Tap(Reach(name)); }

Vec2 Driver::Reach(std::string_view name) {
    Ui().LayOut();
    const Ref<GameObject> object = ShownObject(name);
    // The limit ends the search in a view that never brings the object out; the touch point below
    // then decides.
    for (int stroke = 0; stroke < MaxScrollStrokes && ScrollerHiding(*object); ++stroke) ScrollTowards(*object);

    const std::optional<Vec2> point = TouchPointOf(*object);
    if (!point) throw OutOfReach(*object);
    return FlipY(*point);
}

void Driver::ScrollTowards(GameObject& object) {
    const Ref<ScrollView> scroller = ScrollerHiding(object);
    const Rect view = ScreenBoundsOf(scroller->Object());
    // The product with the axis drops the other direction, so a vertical list is only dragged up
    // or down.
    const Vec2 wanted = (view.Centre() - ScreenBoundsOf(object).Centre()) * scroller->AxisVector();
    const Vec2 stroke = wanted.ClampedTo(Dot(view.Size(), scroller->AxisVector()) * LongestStroke);
    // The stroke is centred on the view, so both ends stay inside it: in a view 500 high, the
    // longest stroke is 400 and runs from 200 on one side of the centre to 200 on the other.
    const Vec2 from = view.Centre() - stroke / 2;

    // Something lying over the view would take the finger instead, and the drag would scroll
    // nothing.
    const Ref<GameObject> hit = Ui().TopHit(from);
    if (!hit || !hit->IsUnder(scroller->Object())) throw OutOfReach(scroller->Object());

    Down(FlipY(from));
    for (int i = 1; i <= StrokeFrames; ++i) Move(FlipY(from + stroke * static_cast<float>(i) / StrokeFrames));
    // Rests with the finger still down, so that lifting it does not fling the list past the
    // object.
    Wait(SettleSeconds);
    Up();
    Wait(SettleSeconds);
}

std::string Driver::Read(std::string_view name) const {
    GameObject& best = ShownObject(name);
    // The first match must be shown, but the text comes from the first match that has one, which
    // may be another object.
    for (const Ref<GameObject>& object : FindNamed(name)) {
        if (const auto text = TextOf(*object)) return *text;
    }
    throw std::runtime_error(fmt::format("{} shows no text", best.Path()));
}

bool Driver::IsShown(std::string_view name) const {
    const std::vector<Ref<GameObject>> found = FindNamed(name);
    return !found.empty() && driver::IsShown(*found.front());
}

std::vector<ListedItem> Driver::List() const {
    std::vector<ListedItem> items;
    for (const Ref<GameObject>& object : ButtonsAndLabels()) {
        // What takes no touch, such as a plain label, is listed at its centre.
        const Vec2 point = TouchPointOf(*object).value_or(ScreenBoundsOf(*object).Centre());
        items.push_back({FlipY(point), object->Name(), TextOf(*object).value_or("")});
    }
    return items;
}

}  // namespace tarvelo::driver
