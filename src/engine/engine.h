#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace tarvelo::engine {

class ComponentRegistry;
struct DrawList;
class Host;
struct EngineSystems;

struct EngineOptions {
    std::vector<std::filesystem::path> ContentFolders;
    std::filesystem::path DataDirectory;
    std::uint64_t Seed = 0;
    Vec2 ScreenSize{1280, 720};

    /// Adds the game's components to the engine's own.
    void (*RegisterComponents)(ComponentRegistry&) = nullptr;

    /// Beside the main one, to share out work whose pieces are independent. Below 0, as many as the machine allows;
    /// with none, the main thread does it all. What the game does is the same with any number.
    int Threads = -1;
};

/// Owns every system and runs them in order. One exists at a time, and `Time()`, `Input()`, `Content()`
/// and their like reach its systems. It starts without a scene.
class Engine {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    Engine(const EngineOptions& options, Host& host);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Tells every component that the application quits, and destroys it.
    ~Engine();

    void RunFrame(double realSeconds);

    /// The picture of the world as it is now. Valid until the next one is drawn.
    const DrawList& Draw();

private:
    void RunGame();
    void RunOverlay();
    void EndFrame();

    Host& _host;
    std::unique_ptr<EngineSystems> _systems;
};

}  // namespace tarvelo::engine
