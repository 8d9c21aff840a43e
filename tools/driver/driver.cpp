/*
 * Owns an engine and runs it one fixed frame at a time, feeding it touches, keys and wheel turns.
 * Each input method reports its event and then runs at least one frame, so the game has met the
 * event when the call returns. Waiting is counted in frames, never in real time. Scenes that the
 * shell knows by name go through its loader, and others straight to the scene manager. The
 * options, the calendar and the logs belong to the driver, so they carry over when a restart
 * replaces the engine.
 */
#include "driver/driver.h"

#include <sanitizer/lsan_interface.h>

#include <bit>

#include "app/modules.h"
#include "engine/content/scene_manager.h"
#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "shell/boot/composite_master.h"
#include "shell/scenes/scene_loader.h"
#include "shell/scenes/scene_loader_view.h"

namespace tarvelo::driver {

using namespace engine;

namespace {

// A fixed start, so that the calendar reads the same on every run.
constexpr std::chrono::sys_days FirstDay{std::chrono::year(2030) / 1 / 1};

// A finger rests for a moment, as a person's does.
constexpr int TapFrames = 3;

// An offscreen surface cannot grow, so it is made large enough for any screenshot from the start.
constexpr Vec2 LargestScreenshot{3840, 2160};

constexpr double MaxLoadSeconds = 10;

// Until the last of its cards has popped up.
constexpr double MenuEntranceSeconds = 0.7;

// An empty result sends Open down the direct path, past the shell.
std::optional<shell::LoadableScene> LoadableSceneNamed(const std::string& name) {
    for (const EnumMember& member : EnumMembers<shell::LoadableScene>()) {
        const auto scene = static_cast<shell::LoadableScene>(member.Value);
        if (SceneName(scene) == name) return scene;
    }
    return std::nullopt;
}

// Rounds to the nearest frame, so anything under half a frame gives 0. Callers that need at least
// one frame take care of that themselves.
int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds / Engine::FrameSeconds)); }

}  // namespace

std::filesystem::path FixtureFolder() { return FindContentFolder().parent_path() / "tests-content"; }

Driver::Driver(DriverOptions options)
    : _options(std::move(options)), _listener(std::bind_front(&Driver::Record, this)) {
    // The driver holds the folder rather than the engine, so a restart finds the same data in it.
    if (_options.DataDirectory.empty()) _options.DataDirectory = _temporaryData.emplace().Path();
    StartEngine();
}

// Ends the engine while the lists that its last messages go to still exist.
Driver::~Driver() { Quit(); }

void Driver::StartEngine() {
    // A local copy, so that a restart does not add the game's content folder to the stored options
    // a second time.
    EngineOptions options{_options.ExtraContent, _options.DataDirectory, _options.Seed,
                          _options.ScreenSize,   app::RegisterModules,   _options.Threads};
    options.ContentFolders.push_back(FindContentFolder());
    _engine = std::make_unique<engine::Engine>(options, static_cast<Host&>(*this));
}

// Does not wait for the menu to come up; LoadThroughShell does that.
void Driver::Boot() {
    Scenes().Load(0);
    RunFrames(1);
}

void Driver::Restart(double secondsAway) {
    Quit();
    // Moved on between the two engines: the old one quits at the old time, and the new one starts
    // at the later time.
    _calendarSeconds += secondsAway;
    StartEngine();
    Boot();
}

void Driver::RestartAfterKill() {
    // The data is put aside while the engine still runs. Quitting may then write what it likes
    // into the directory, which is emptied and filled from the copy before the next engine starts.
    // Copying after Quit would keep those writes.
    const engine::TemporaryFolder left;
    const auto copied = std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy(_options.DataDirectory, left.Path(), copied);
    Quit();
    std::filesystem::remove_all(_options.DataDirectory);
    std::filesystem::create_directories(_options.DataDirectory);
    std::filesystem::copy(left.Path(), _options.DataDirectory, copied);
    StartEngine();
    Boot();
}

void Driver::Open(const std::string& scene, shell::GameMode mode) {
    if (const std::optional<shell::LoadableScene> loadable = LoadableSceneNamed(scene)) {
        LoadThroughShell(*loadable, mode);
    } else {
        // A boot still under way ends by going to the menu, so it is seen through first; otherwise
        // the menu could replace this scene.
        if (Scenes().ActiveIndex() == shell::BootSceneIndex) Open("Menu");
        Scenes().Load(scene);
        RunFrames(2);
    }
    if (Scenes().ActiveName() != scene) throw std::runtime_error("the scene did not open");
    if (Scenes().ActiveIndex() == shell::MenuSceneIndex) Wait(MenuEntranceSeconds);
}

void Driver::LoadThroughShell(shell::LoadableScene scene, shell::GameMode mode) {
    using shell::CompositeMaster;

    // The loader hangs on the composite master, which a scene loaded directly may not have. In the
    // boot scene it is enough to wait.
    if (!CompositeMaster::Instance() && Scenes().ActiveIndex() != shell::BootSceneIndex) Boot();
    if (Scenes().ActiveIndex() == shell::BootSceneIndex) {
        const auto isInMenu = [] { return Scenes().ActiveIndex() == shell::MenuSceneIndex; };
        if (!WaitUntil(isInMenu, MaxLoadSeconds)) throw std::runtime_error("the game did not boot");
        RunFrames(1);
        // The boot has already led here, so there is nothing to load, and the mode is not set.
        if (scene == shell::LoadableScene::Menu) return;
    }

    CompositeMaster& master = *CompositeMaster::Instance();
    master.SetGameMode(mode);
    master.SceneLoader().Load(scene);
    // The loading view counts as gone once its object is inactive, and that is taken as the sign
    // that the scene can be played.
    const auto isViewGone = [&master] { return !master.SceneLoaderView().Object().IsActive(); };
    const auto needsNoWaiting = [&] { return isViewGone() || App().IsSuspended(); };

    // An advertisement may come between the scenes.
    if (WaitUntil(needsNoWaiting, MaxLoadSeconds) && App().IsSuspended()) {
        RunFrames(1);
        Tap(_options.ScreenSize / 2);
    }
    // Waits afresh, so a load with no advertisement may take twice MaxLoadSeconds, 20 simulated
    // seconds, before it throws.
    if (!WaitUntil(isViewGone, MaxLoadSeconds)) throw std::runtime_error("the loading view did not go");
}

void Driver::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        // Moved on before the frame, so the frame already sees its own time. The steady clock only
        // measures the cost and does not touch the simulation.
        _calendarSeconds += Engine::FrameSeconds;
        _engine->RunFrame(Engine::FrameSeconds);
        _frameCosts.push_back(
            std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
}

void Driver::Wait(double seconds) { RunFrames(FramesIn(seconds)); }

bool Driver::WaitUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The condition is tested before the first frame and again after the last. With time for 3
    // frames it is tested up to 4 times, and one that already holds costs no frame.
    for (int left = FramesIn(maxSeconds); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames(1);
    }
    return true;
}

void Driver::Down(Vec2 position, int finger) {
    Input().ReportDown(finger, FlipY(position));
    RunFrames(1);
}

void Driver::Move(Vec2 position, int finger) {
    Input().ReportMove(finger, FlipY(position));
    RunFrames(1);
}

void Driver::Up(int finger) {
    Input().ReportUp(finger);
    RunFrames(1);
}

void Driver::Tap(Vec2 position) {
    Down(position);
    // Down has already run one of the TapFrames, so the finger rests for 3 frames in all, not 4.
    RunFrames(TapFrames - 1);
    Up();
    RunFrames(1);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Down(from);
    // At least one move, so that a drag of no length in time still gets to its end. The last step
    // has a share of exactly 1 and lands on the end point.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Up();
}

void Driver::HoldKey(Key key, double seconds) {
    Input().ReportKey(key, true);
    // Without a frame in between, press and release would reach the game together.
    RunFrames(std::max(FramesIn(seconds), 1));
    Input().ReportKey(key, false);
    RunFrames(1);
}

void Driver::Wheel(float notches) {
    Input().ReportWheel(notches);
    RunFrames(1);
}

void Driver::Resize(Vec2 size) {
    Display().Resize(size);
    // Takes the size that the display reports, before any further input, because FlipY reckons
    // with it and a restart hands it to the next engine.
    _options.ScreenSize = Display().Size();
    RunFrames(1);
}

// Needs a main camera. The result is in the driver's pixels, ready for Down and Move.
Vec2 Driver::ToScreen(Vec2 worldPoint) const { return FlipY(Camera::Main()->WorldToScreen(worldPoint)); }

Pixmap Driver::Screenshot() {
#ifdef __SANITIZE_ADDRESS__
    // The graphics driver keeps some memory to the end.
    const __lsan::ScopedDisabler leaksAreNotOurs;
#endif
    // The size is tested as if it were a point, so a screen 4000 wide throws even if it is low.
    if (!Rect{{}, LargestScreenshot}.Contains(Display().Size())) throw std::runtime_error("the screen is too large");
    // Opened by the first screenshot and kept for later ones, so a run without screenshots opens
    // no window.
    if (!_window) _window.emplace(WindowOptions{.Size = LargestScreenshot, .IsOffscreen = true});
    _window->Graphics().Draw(_engine->Draw(), Textures());
    return _window->Graphics().ReadPixels();
}

std::uint64_t Driver::Hash() const {
    // FNV-1a, a word at a time.
    std::uint64_t hash = 0xcbf29ce484222325U;
    for (const Ref<GameObject>& object : Objects().All()) {
        const Pose& pose = object->WorldPose();
        // Values go in by their bits, so 0 and -0 differ. Multiplying after each one makes the
        // order of values and objects count.
        for (const float value : {pose.Position.X, pose.Position.Y, pose.Angle, pose.Scale.X, pose.Scale.Y}) {
            hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001b3U;
        }
    }
    return hash;
}

std::chrono::system_clock::time_point Driver::UtcNow() const {
    // Rounded to whole milliseconds: 86400.0004 seconds gives exactly the next midnight.
    return FirstDay + std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(_calendarSeconds));
}

void Driver::Record(LogLevel level, std::string_view message) {
    // Keeps copies, as the view may not outlast the call. Other levels are dropped.
    if (level == LogLevel::Error) _errors.emplace_back(message);
    if (level == LogLevel::Warning) _warnings.emplace_back(message);
}

// Its own inverse, so it serves both ways: on a screen 720 high, 100 becomes 620 and 620 becomes
// 100.
Vec2 Driver::FlipY(Vec2 position) const { return {position.X, _options.ScreenSize.Y - position.Y}; }

}  // namespace tarvelo::driver
