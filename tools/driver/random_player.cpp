#include "driver/random_player.h"

#include <array>

#include "driver/driver.h"
#include "driver/screen_reader.h"
#include "engine/content/scene_manager.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "shell/boot/composite_master.h"
#include "shell/coins/coins_service.h"
#include "shell/scenes/load_scene_button.h"
#include "shell/scenes/scene_loader.h"

namespace tarvelo::driver {

using namespace engine;
using shell::CompositeMaster;
using shell::GameMode;
using shell::LoadableScene;

namespace {

constexpr double SecondsBetweenWaysOut = 150;
constexpr int TapsToGetOut = 400;
constexpr int PocketMoney = 2000;

// Most taps that would leave a scene are not made, so that play in it can get somewhere.
constexpr float ChanceToTakeExit = 0.1F;

bool IsInMenu() { return Scenes().ActiveIndex() == shell::MenuSceneIndex; }

bool LoadsAScene(const Ref<GameObject>& button) {
    return static_cast<bool>(button->GetComponent<shell::LoadSceneButton>());
}

bool LeadsBack(const Ref<GameObject>& button) {
    return std::ranges::any_of(std::array{"Close", "Exit", "Home", "Menu"},
                               [&](const char* word) { return button->Name().find(word) != std::string::npos; });
}

}  // namespace

void RandomPlayer::Play(double seconds) {
    _player.Open("Menu");
    const double end = Time().RealNow() + seconds;
    while (Time().RealNow() < end && _player.Errors().empty()) {
        CompositeMaster::Instance()->CoinsService().AddCoins(PocketMoney);
        const double wayOut = std::min(end, Time().RealNow() + SecondsBetweenWaysOut);
        while (Time().RealNow() < wayOut && _player.Errors().empty()) Act();
        FindTheWayOut();
    }
}

void RandomPlayer::Act() {
    static constexpr std::array<std::pair<int, void (RandomPlayer::*)()>, 10> Habits{{
        {300, &RandomPlayer::TapButton},
        {40, &RandomPlayer::HoldButton},
        {330, &RandomPlayer::Tap},
        {150, &RandomPlayer::Drag},
        {40, &RandomPlayer::DragWithTwoFingers},
        {60, &RandomPlayer::PressKey},
        {20, &RandomPlayer::TurnWheel},
        {5, &RandomPlayer::Resize},
        {50, &RandomPlayer::Idle},
        {5, &RandomPlayer::ChangeSceneInMidDrag},
    }};
    int draw = _random.Integer(0, 1000);
    for (const auto& [perThousand, action] : Habits) {
        if ((draw -= perThousand) < 0) return (this->*action)();
    }
}

void RandomPlayer::FindTheWayOut() {
    for (int taps = 0; !IsInMenu() && _player.Errors().empty(); ++taps) {
        if (taps == TapsToGetOut) throw std::runtime_error("found no way out of " + Scenes().ActiveName());
        TapButton(Exits::Prefer);
        _player.Wait(0.3);
    }
}

void RandomPlayer::TapButton(Exits exits) {
    const std::optional<Vec2> button = FindButton(exits);
    _player.Tap(button ? *button : AnyPoint());
}

void RandomPlayer::HoldButton() {
    const std::optional<Vec2> button = FindButton(Exits::Avoid);
    if (!button) return Idle();
    _player.Down(*button, 1);
    _random.Chance(0.5F) ? Idle() : Drag();
    _player.Up(1);
}

void RandomPlayer::Tap() { _player.Tap(PointOfInterest()); }

void RandomPlayer::Drag() {
    const Vec2 from = PointOfInterest();
    const Vec2 to = PointOfInterest();
    _player.Drag(from, to, _random.Range(0.05F, 1));
}

void RandomPlayer::DragWithTwoFingers() {
    for (const int finger : {0, 1}) {
        const Vec2 from = PointOfInterest();
        _player.Down(from, finger);
        Glide(from, PointOfInterest(), finger);
    }
    const int first = _random.Integer(0, 2);
    _player.Up(first);
    _player.Up(1 - first);
}

void RandomPlayer::PressKey() {
    static constexpr std::array Keys{Key::A, Key::D, Key::A, Key::D, Key::W, Key::S, Key::Space, Key::Escape};
    const Key key = _random.Pick(Keys);
    _player.HoldKey(key, _random.Range(0, 1.5F));
}

void RandomPlayer::TurnWheel() { _player.Wheel(_random.Range(-4, 4)); }

void RandomPlayer::Resize() {
    static constexpr std::array<Vec2, 4> Sizes{{{1280, 720}, {1024, 768}, {2560, 1080}, {800, 600}}};
    _player.Resize(_random.Pick(Sizes));
}

void RandomPlayer::Idle() { _player.Wait(_random.Range(0.1F, 2)); }

void RandomPlayer::ChangeSceneInMidDrag() {
    static constexpr std::array Destinations{LoadableScene::Menu, LoadableScene::Sandbox, LoadableScene::Sandbox,
                                             LoadableScene::KillThem, LoadableScene::AshvaleZ};
    static constexpr std::array Modes{GameMode::Default, GameMode::FreeROZov, GameMode::ThrowKnifeEvent,
                                      GameMode::GravityGun, GameMode::BrenkoWars};
    const Vec2 from = PointOfInterest();
    const Vec2 to = AnyPoint();
    _player.Down(from);
    Glide(from, to, 0);
    CompositeMaster::Instance()->SetGameMode(_random.Pick(Modes));
    CompositeMaster::Instance()->SceneLoader().Load(_random.Pick(Destinations));
    Glide(to, from, 0);
    _player.Up();
}

Vec2 RandomPlayer::PointOfInterest() {
    if (!Camera::Main() || _random.Chance(0.5F)) return AnyPoint();

    std::vector<Vec2> points;
    for (const Ref<RigidBody>& body : Objects().FindAll<RigidBody>()) {
        const Vec2 point = _player.ToScreen(body->Object().Position());
        if (Display().Bounds().Contains(point)) points.push_back(point);
    }
    return points.empty() ? AnyPoint() : _random.Pick(points);
}

Vec2 RandomPlayer::AnyPoint() { return Display().Bounds().At({_random.Value(), _random.Value()}); }

std::optional<Vec2> RandomPlayer::FindButton(Exits exits) {
    std::vector<Ref<GameObject>> candidates = ButtonsAndLabels();
    _random.Shuffle(candidates);

    if (exits == Exits::Prefer) {
        if (_random.Chance(0.7F)) std::ranges::stable_partition(candidates, LeadsBack);
    } else if (!IsInMenu() && !_random.Chance(ChanceToTakeExit)) {
        std::erase_if(candidates, LoadsAScene);
    }

    for (const Ref<GameObject>& candidate : candidates) {
        if (const std::optional<Vec2> touch = TouchPointOf(*candidate)) {
            return Vec2{touch->X, Display().Size().Y - touch->Y};
        }
    }
    return std::nullopt;
}

void RandomPlayer::Glide(Vec2 from, Vec2 to, int finger) {
    const int frames = _random.Integer(2, 40);
    for (int i = 1; i <= frames; ++i)
        _player.Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)), finger);
}

}  // namespace tarvelo::driver
