/*
 * Plays the whole game at random: Act draws one habit after another by weight, such as tapping
 * buttons, dragging, pressing keys or making a mode's skilled move. Each scene it comes into
 * starts a visit of random length, and when that is over it loads the next destination of a
 * shuffled round in the middle of a drag. During play it keeps off buttons that would cut a level
 * short, both when it picks buttons and when it picks points. After each action it notes changes
 * of scene and new wins in the trace, if there is one. A logged error ends the run.
 */
#include "driver/random_player.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "driver/driver.h"
#include "driver/knacks.h"
#include "driver/screen_reader.h"
#include "engine/content/scene_manager.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "sandbox/scene/levels/location_loader.h"
#include "shell/boot/composite_master.h"
#include "shell/coins/coins_service.h"
#include "shell/progress/session_progress_service.h"
#include "shell/scenes/load_scene_button.h"
#include "shell/scenes/scene_loader.h"

namespace tarvelo::driver {

using namespace engine;
using shell::CompositeMaster;
using shell::GameMode;
using shell::LoadableScene;

namespace {

// Each tap is followed by a wait, so this bounds the time spent looking for the menu before the
// search throws.
constexpr int TapsToGetOut = 400;
// Given at the start of every visit, so that there is something to spend in each scene.
constexpr int PocketMoney = 2000;

// How long it stays in a scene that it has come into. A mode's first level, wave or day is won well within the
// shortest stay by a player who keeps at it, and the menu is only passed through.
constexpr double ShortestStay = 180;
constexpr double LongestStay = 300;
constexpr double ShortestStayInMenu = 5;
constexpr double LongestStayInMenu = 30;

// Each scene in every game mode that opens it; the sandbox twice, for it is the centre of the game.
constexpr std::array Destinations{
    std::pair{LoadableScene::Menu, GameMode::Default},
    std::pair{LoadableScene::Sandbox, GameMode::Default},
    std::pair{LoadableScene::Sandbox, GameMode::Default},
    std::pair{LoadableScene::KillThem, GameMode::Default},
    std::pair{LoadableScene::KillThem, GameMode::FreeROZov},
    std::pair{LoadableScene::KillThem, GameMode::ThrowKnifeEvent},
    std::pair{LoadableScene::KillThem, GameMode::GravityGun},
    std::pair{LoadableScene::AshvaleZ, GameMode::Default},
    std::pair{LoadableScene::AshvaleZ, GameMode::FreeROZov},
    std::pair{LoadableScene::AshvaleZ, GameMode::BrenkoWars},
    std::pair{LoadableScene::Drumfire, GameMode::Drumfire},
    std::pair{LoadableScene::Tolvern, GameMode::Tolvern},
    std::pair{LoadableScene::VelkinMode, GameMode::VelkinEvent},
    std::pair{LoadableScene::Zorpfling, GameMode::Zorpfling},
};

/// What the save counts of each mode's wins, with the name that the trace gives it.
struct WinCounter {
    const char* Name;
    // A plain function pointer: the lambdas below can turn into one because they capture nothing.
    int (*Count)(const shell::SessionProgressService& progress);
};

// The order ties each counter to its place in _wins, which is matched by index alone.
constexpr std::array WinCounters{
    WinCounter{"Ricochet levels", [](const auto& progress) { return progress.PellixData().LevelsCompleted; }},
    WinCounter{"Boss Hunt levels", [](const auto& progress) { return progress.PellixData().EventLevelsCompleted; }},
    WinCounter{"Knife Thrower levels",
               [](const auto& progress) { return progress.PellixData().KnifeEventLevelCompleted; }},
    WinCounter{"Gravity Gun levels",
               [](const auto& progress) { return progress.PellixData().GravityGunEventLevelCompleted; }},
    WinCounter{"Base Defence days",
               [](const auto& progress) { return progress.GrimholdZData().GameStateData->AllDays; }},
    WinCounter{"Rescue Mission days",
               [](const auto& progress) { return progress.EventGrimholdZData().GameStateData->AllDays; }},
    WinCounter{"Base Wars days",
               [](const auto& progress) { return progress.BrenkoWarsEventData().GameStateData->AllDays; }},
    WinCounter{"Tank Duel levels",
               [](const auto& progress) { return progress.TankBattleData().TankBattleEventLevelCompletedLooped; }},
    WinCounter{"Last Stand levels",
               [](const auto& progress) { return progress.TolvernData().TolvernEventLevelCompletedLooped; }},
    WinCounter{"Run and Gun level", [](const auto& progress) { return progress.VelkinEventData().CurrentLevel; }},
    WinCounter{"Drone Slingshot levels",
               [](const auto& progress) { return progress.ZorpflingData().ZorpflingEventLevelCompletedLooped; }},
};

bool IsInMenu() { return Scenes().ActiveIndex() == shell::MenuSceneIndex; }

bool HasInItsName(const GameObject& object, std::initializer_list<const char*> words) {
    // Looks for the words anywhere in the name, and upper and lower case count: "MenuButton"
    // matches "Menu", "menuButton" does not.
    return std::ranges::any_of(words, [&](const char* word) { return object.Name().find(word) != std::string::npos; });
}

/// On a window, such as the one at a level's end, rather than on the scene's own interface.
bool IsInAWindow(const GameObject& object) {
    // Starts at the parent, so an object that is itself called "Frame" is not inside a window on
    // that account.
    for (Ref<GameObject> up = object.Parent(); up; up = up->Parent()) {
        if (up->Name() == "Frame") return true;
    }
    return false;
}

/// A button that would take the player out of the scene, or start its level again in mid-play. One that loads this
/// scene again from a level's end, as Retry or Next do, is play.
bool CutsThePlayShort(const Ref<GameObject>& button) {
    if (const Ref<shell::LoadSceneButton> loader = button->GetComponent<shell::LoadSceneButton>()) {
        // For a button that loads a scene, its name does not matter. One for the active scene is
        // kept when it sits in a window and avoided when it lies on the scene's own interface; one
        // for another scene is avoided everywhere.
        return shell::SceneName(loader->Asset()) != Scenes().ActiveName() || !IsInAWindow(*button);
    }
    if (HasInItsName(*button, {"Exit", "Home", "Menu"})) return true;
    return HasInItsName(*button, {"Restart", "Replay", "Retry"}) && !IsInAWindow(*button);
}

std::string GameModeName(GameMode mode) {
    static constexpr std::array Names{"Default",   "FreeROZov",   "ThrowKnifeEvent", "GravityGun", "Drumfire",
                                      "Zorpfling", "VelkinEvent", "Tolvern",         "BrenkoWars"};
    // The names stand in the order of the enum's values. A value past the end gives "?", and so
    // does a negative one, which becomes a huge index.
    const auto index = static_cast<std::size_t>(mode);
    return index < Names.size() ? Names.at(index) : "?";
}

bool LeadsBack(const Ref<GameObject>& button) { return HasInItsName(*button, {"Close", "Exit", "Home", "Menu"}); }

}  // namespace

void RandomPlayer::Play(double seconds) {
    _player.Open("Menu");
    _start = Time().RealNow();
    const double end = _start + seconds;
    // Must come before the loop, as it starts the first visit and so sets when that ends.
    NoteTheScene();
    NoteTheWins();
    while (Time().RealNow() < end && _player.Errors().empty()) {
        Act();
        // Comes before the check of the visit's end: an action may have led into a new scene,
        // which must get a stay of its own instead of being left at the old time.
        NoteTheScene();
        NoteTheWins();
        if (Time().RealNow() >= _visitEnds) EndTheVisit();
    }
    // Does nothing after a logged error, so the game then stays in the scene where the error came
    // up.
    FindTheWayOut();
    NoteTheScene();
}

void RandomPlayer::NoteTheScene() {
    if (Scenes().ActiveName() == _scene) return;
    _scene = Scenes().ActiveName();
    StartAVisit();
    // Only after the visit has started, so that a run without a trace gets the same coins and
    // draws the same random numbers as one with it.
    if (_trace == nullptr) return;
    *_trace << fmt::format("{:.1f} {} {}\n", Time().RealNow() - _start, _scene,
                           GameModeName(CompositeMaster::Instance()->GameMode()));
}

void RandomPlayer::StartAVisit() {
    CompositeMaster::Instance()->CoinsService().AddCoins(PocketMoney);
    _visitEnds = Time().RealNow() + (IsInMenu() ? _random.Range(ShortestStayInMenu, LongestStayInMenu)
                                                : _random.Range(ShortestStay, LongestStay));
}

void RandomPlayer::NoteTheWins() {
    if (_trace == nullptr || !CompositeMaster::Instance()) return;
    const shell::SessionProgressService& progress = CompositeMaster::Instance()->SessionProgressService();
    // New places are filled with -1, which means not read yet.
    _wins.resize(WinCounters.size(), -1);
    for (std::size_t i = 0; i < WinCounters.size(); ++i) {
        const int count = WinCounters.at(i).Count(progress);
        // The first reading only sets the mark, so wins from an older save are not reported. With
        // readings of 3, 3, 4 and 2, only the 4 is written as a win; the 2 becomes the new mark.
        if (_wins[i] >= 0 && count > _wins[i]) {
            *_trace << fmt::format("{:.1f} won: {} {}\n", Time().RealNow() - _start, WinCounters.at(i).Name, count);
        }
        _wins[i] = count;
    }
    // The sandbox's levels are all in its one scene.
    if (const Ref<sandbox::LocationLoader> levels = Objects().Find<sandbox::LocationLoader>()) {
        // 0 stands for no current level.
        const int level = levels->CurrentLevel() ? levels->CurrentLevel()->ID : 0;
        if (level != _sandboxLevel) {
            _sandboxLevel = level;
            *_trace << fmt::format("{:.1f} Sandbox level {}\n", Time().RealNow() - _start, level);
        }
    }
}

void RandomPlayer::EndTheVisit() {
    // Through the menu now and then, and on to the next scene of the round either way.
    if (!IsInMenu() && _random.Chance(0.4F)) {
        FindTheWayOut();
        // Notes the stop in the menu at once, or the trace would go straight from one scene to the
        // next.
        NoteTheScene();
    }
    ChangeSceneInMidDrag();
    _player.Wait(1.5);
    // Not arriving in time is no failure: a tap may have led elsewhere, and the visit then starts
    // in whatever scene is active.
    std::ignore = _player.WaitUntil([this] { return Scenes().ActiveName() == _destination; }, 5);
    _scene.clear();  // a visit starts again, also when it came back into the scene that it left
    NoteTheScene();
}

void RandomPlayer::Act() {
    static constexpr std::array<std::pair<int, void (RandomPlayer::*)()>, 10> Habits{{
        {225, &RandomPlayer::TapButton},
        {40, &RandomPlayer::HoldButton},
        {205, &RandomPlayer::Tap},
        {150, &RandomPlayer::Drag},
        {40, &RandomPlayer::DragWithTwoFingers},
        {60, &RandomPlayer::PressKey},
        {20, &RandomPlayer::TurnWheel},
        {5, &RandomPlayer::Resize},
        {55, &RandomPlayer::Idle},
        {200, &RandomPlayer::PlayTheMode},
    }};
    // The weights add up to 1000, the same as the range drawn from, so each draw falls to one
    // habit. A draw of 250 loses 225 and leaves 25, then loses 40 and goes below 0, which picks
    // HoldButton. To give one habit more, take it from another.
    int draw = _random.Integer(0, 1000);
    for (const auto& [perThousand, action] : Habits) {
        if ((draw -= perThousand) < 0) return (this->*action)();
    }
}

void RandomPlayer::FindTheWayOut() {
    for (int taps = 0; !IsInMenu() && _player.Errors().empty(); ++taps) {
        // Throws only while still outside the menu, as the loop's condition is tested first.
        if (taps == TapsToGetOut) throw std::runtime_error("found no way out of " + Scenes().ActiveName());
        TapButton(Exits::Prefer);
        _player.Wait(0.3);
    }
}

void RandomPlayer::TapButton(Exits exits) {
    const std::optional<Vec2> button = FindButton(exits);
    // With no button to reach, a tap anywhere may still move things on.
    _player.Tap(button ? *button : AnyPoint());
}

void RandomPlayer::HoldButton() {
    const std::optional<Vec2> button = FindButton(Exits::Avoid);
    if (!button) return Idle();
    // Held with finger 1, because Idle or Drag comes next and Drag uses finger 0. The two are then
    // down together.
    _player.Down(*button, 1);
    _random.Chance(0.5F) ? Idle() : Drag();
    _player.Up(1);
}

void RandomPlayer::Tap() { _player.Tap(PointOfInterest()); }

void RandomPlayer::Drag() {
    // The two points are drawn in separate statements. As arguments of one call their order would
    // be up to the compiler, and the same seed could give another drag.
    const Vec2 from = PointOfInterest();
    const Vec2 to = PointOfInterest();
    _player.Drag(from, to, _random.Range(0.05F, 1));
}

void RandomPlayer::DragWithTwoFingers() {
    // Finger 0 stays down while finger 1 lands and glides, so the game sees two touches at once.
    for (const int finger : {0, 1}) {
        const Vec2 from = PointOfInterest();
        _player.Down(from, finger);
        Glide(from, PointOfInterest(), finger);
    }
    // Draws 0 or 1, and the other finger is 1 minus that, so either may lift first.
    const int first = _random.Integer(0, 2);
    _player.Up(first);
    _player.Up(1 - first);
}

void RandomPlayer::PressKey() {
    // A and D stand here twice, so each is drawn twice as often as any other key, 2 times in 8.
    static constexpr std::array Keys{Key::A, Key::D, Key::A, Key::D, Key::W, Key::S, Key::Space, Key::Escape};
    const Key key = _random.Pick(Keys);
    _player.HoldKey(key, _random.Range(0, 1.5F));
}

void RandomPlayer::PlayTheMode() {
    // The tap also covers moments when the mode is not ready for its move, such as when a window
    // is open.
    if (!TryAKnack(_player, _random)) Tap();
}

void RandomPlayer::TurnWheel() { _player.Wheel(_random.Range(-4, 4)); }

void RandomPlayer::Resize() {
    // Shapes from 4:3 to very wide. The new size stays until the next change and carries over into
    // other scenes.
    static constexpr std::array<Vec2, 4> Sizes{{{1280, 720}, {1024, 768}, {2560, 1080}, {800, 600}}};
    _player.Resize(_random.Pick(Sizes));
}

void RandomPlayer::Idle() { _player.Wait(_random.Range(0.1F, 2)); }

void RandomPlayer::ChangeSceneInMidDrag() {
    // A round takes it to every destination once, in an order of its own.
    if (_round.empty()) {
        // Filled once with indices into Destinations; later rounds only shuffle them again.
        for (std::size_t i = 0; i < Destinations.size(); ++i) _round.push_back(i);
    }
    // With 14 destinations it shuffles before the 1st, 15th and 29th choice, so none comes up
    // again until the round is through.
    if (_nextDestination % Destinations.size() == 0) _random.Shuffle(_round);
    const auto& [scene, mode] = Destinations.at(_round.at(_nextDestination++ % Destinations.size()));
    const Vec2 from = PointOfInterest();
    const Vec2 to = AnyPoint();
    _player.Down(from);
    Glide(from, to, 0);
    // Set before the load, as Driver does too, so that the scene starts in the right mode.
    CompositeMaster::Instance()->SetGameMode(mode);
    CompositeMaster::Instance()->SceneLoader().Load(scene);
    _destination = shell::SceneName(scene);
    // The finger is still down while the scene loads, so what it was dragging may go away beneath
    // it.
    Glide(to, from, 0);
    _player.Up();
}

Vec2 RandomPlayer::PointOfInterest() {
    // Without a camera, no body's place on the screen can be worked out. Otherwise half the points
    // are still drawn from anywhere.
    if (!Camera::Main() || _random.Chance(0.5F)) return AnyPoint();

    const std::vector<Rect> waysOut = WaysOut();
    std::vector<Vec2> points;
    for (const Ref<RigidBody>& body : Objects().FindAll<RigidBody>()) {
        const Vec2 point = _player.ToScreen(body->Object().Position());
        // Drops bodies that are off the screen or lie behind a button that would end the play.
        if (Display().Bounds().Contains(point) && !IsOnAny(waysOut, point)) points.push_back(point);
    }
    return points.empty() ? AnyPoint() : _random.Pick(points);
}

Vec2 RandomPlayer::AnyPoint() {
    const std::vector<Rect> waysOut = WaysOut();
    Vec2 point = Display().Bounds().At({_random.Value(), _random.Value()});
    // Draws again at most 10 times and then takes the last point, even on a way out, so it ends
    // even if such buttons cover the whole screen.
    for (int tries = 0; tries < 10 && IsOnAny(waysOut, point); ++tries) {
        point = Display().Bounds().At({_random.Value(), _random.Value()});
    }
    return point;
}

std::vector<Rect> RandomPlayer::WaysOut() {
    std::vector<Rect> areas;
    // In the menu every button is fair to tap, so nothing is kept clear there.
    if (IsInMenu()) return areas;
    for (const Ref<GameObject>& button : ButtonsAndLabels()) {
        if (CutsThePlayShort(button) && IsShown(*button)) areas.push_back(ScreenBoundsOf(*button));
    }
    return areas;
}

bool RandomPlayer::IsOnAny(const std::vector<Rect>& areas, Vec2 point) {
    // The areas are in the engine's pixels, with y running up, while the point counts down from
    // the top.
    const Vec2 up{point.X, Display().Size().Y - point.Y};
    return std::ranges::any_of(areas, [&](const Rect& area) { return area.Contains(up); });
}

std::optional<Vec2> RandomPlayer::FindButton(Exits exits) {
    std::vector<Ref<GameObject>> candidates = ButtonsAndLabels();
    // The first candidate that can be touched is taken below, so the shuffle is what makes the
    // choice random.
    _random.Shuffle(candidates);

    if (exits == Exits::Prefer) {
        // Seven times in ten, buttons that lead back come first, each group keeping its shuffled
        // order. The other times any button may come first, which can get past a window that has
        // no such button.
        if (_random.Chance(0.7F)) std::ranges::stable_partition(candidates, LeadsBack);
    } else if (!IsInMenu()) {
        // Removed altogether rather than put last, so that none is taken even when nothing else
        // can be reached.
        std::erase_if(candidates, CutsThePlayShort);
    }

    for (const Ref<GameObject>& candidate : candidates) {
        if (const std::optional<Vec2> touch = TouchPointOf(*candidate)) {
            // Turned from the engine's pixels into the driver's, as the caller passes it straight
            // to a tap.
            return Vec2{touch->X, Display().Size().Y - touch->Y};
        }
    }
    return std::nullopt;
}

void RandomPlayer::Glide(Vec2 from, Vec2 to, int finger) {
    // One move and one frame per step, the last exactly on the end point. The finger must already
    // be down and is not lifted here, so glides can follow one another.
    const int frames = _random.Integer(2, 40);
    for (int i = 1; i <= frames; ++i)
        _player.Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)), finger);
}

}  // namespace tarvelo::driver
