#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input_state.h"
#include "engine/os/host.h"
#include "engine/os/paths.h"
#include "engine/os/window.h"
#include "shell/scenes/game_mode.h"
#include "shell/scenes/loadable_scene.h"

namespace tarvelo::engine {
class GameObject;
}

namespace tarvelo::driver {

struct DriverOptions {
    std::uint64_t Seed = 1;
    engine::Vec2 ScreenSize{1280, 720};

    /// Empty for one that is thrown away afterwards.
    std::filesystem::path DataDirectory{};

    /// Searched before the game's own content.
    std::vector<std::filesystem::path> ExtraContent{};

    /// As the engine's: below 0, as many as the machine allows.
    int Threads = -1;
};

/// A button or a label, as `Driver::List` sees it.
struct ListedItem {
    engine::Vec2 Position;
    std::string Name;
    std::string Text;
};

/// The content of the tests.
std::filesystem::path FixtureFolder();

/// Plays the real game through the same input path as a person, on a simulated clock and as fast as it can.
/// Positions are pixels from the top left, as in a screenshot. What cannot be done throws.
class Driver : private engine::Host {
public:
    /// The engine starts without a scene; `Boot` starts the game.
    explicit Driver(DriverOptions options = {});
    ~Driver() override;

    /// Loads the first scene, as the game does at its start.
    void Boot();

    /// Quits, lets that many seconds pass on the calendar, and boots again with the same data directory.
    void Restart(double secondsAway = 0);

    /// As if the process were killed between two frames: what quitting would write never reaches the data directory.
    /// Then boots again.
    void RestartAfterKill();

    /// Boots the game if need be, loads a scene as its button would, and waits until it can be played.
    /// A scene that no button leads to, such as a fixture, is loaded directly, and boots nothing.
    void Open(const std::string& scene, shell::GameMode mode = shell::GameMode::Default);

    void RunFrames(int count);
    void Wait(double seconds);

    /// Runs frames until the condition holds. False if it did not within the time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double maxSeconds);

    // Each of these three is one input event and one frame.
    void Down(engine::Vec2 position, int finger = 0);
    void Move(engine::Vec2 position, int finger = 0);
    void Up(int finger = 0);

    void Tap(engine::Vec2 position);
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    void HoldKey(engine::Key key, double seconds);
    void Wheel(float notches);
    void Resize(engine::Vec2 size);

    // A name in the interface is an object's name, the tail of its path, or the text that it shows.

    /// Fails if it is hidden or covered.
    void Tap(std::string_view name);

    /// Where a finger lands on it, after scrolling it into view if need be. Fails if it is hidden or covered.
    engine::Vec2 Reach(std::string_view name);

    /// The text of the first label on or under it, without tags and on one line. Fails if it is hidden.
    std::string Read(std::string_view name) const;
    bool IsShown(std::string_view name) const;

    /// The labels in view, and the buttons that a finger can reach.
    std::vector<ListedItem> List() const;

    /// Where a point of the world is on the screen.
    engine::Vec2 ToScreen(engine::Vec2 worldPoint) const;

    /// The only thing that needs GL.
    engine::Pixmap Screenshot();

    /// Covers every transform.
    std::uint64_t Hash() const;

    engine::Engine& Engine() { return *_engine; }
    const std::filesystem::path& DataDirectory() const { return _options.DataDirectory; }
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

    /// The wall-clock cost of every frame so far, in milliseconds.
    const std::vector<float>& FrameCosts() const { return _frameCosts; }

    /// What has been logged. Taking it marks it as expected.
    const std::vector<std::string>& Errors() const { return _errors; }
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(_warnings, {}); }

    /// Ends the game, so that what it logs on the way out can be seen.
    void Quit() { _engine.reset(); }

private:
    std::chrono::system_clock::time_point UtcNow() const override;
    std::string SystemLanguage() const override { return "en"; }
    void OpenUrl(const std::string& url) override { _openedUrls.push_back(url); }
    void SetScreenAlwaysOn(bool /*isOn*/) override {}
    bool WantsPicture() const override { return false; }
    void Present(const engine::DrawList& /*picture*/) override {}

    void StartEngine();
    void ScrollTowards(engine::GameObject& object);
    void LoadThroughShell(shell::LoadableScene scene, shell::GameMode mode);
    void Record(engine::LogLevel level, std::string_view message);

    /// Between the driver's pixels and the engine's, whose y runs up.
    engine::Vec2 FlipY(engine::Vec2 position) const;

    DriverOptions _options;
    std::optional<engine::TemporaryFolder> _temporaryData;
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
    std::vector<std::string> _openedUrls;
    std::vector<float> _frameCosts;
    double _calendarSeconds = 0;
    engine::LogListener _listener;
    std::optional<engine::Window> _window;
    std::unique_ptr<engine::Engine> _engine;
};

}  // namespace tarvelo::driver
