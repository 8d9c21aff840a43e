#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace tarvelo::engine {

class Fields;

/// How far an asynchronous load has come.
class SceneLoad {
public:
    SceneLoad() = default;

    /// Also true once the load has failed, or another has taken its place.
    bool IsDone() const;
    float Progress() const;

private:
    friend class SceneManager;

    explicit SceneLoad(int request) : _request(request) {}

    int _request = 0;
};

/// Swaps scenes between two frames: the old one is destroyed, and then the new one is created.
/// A scene is named by its entry in content/engine/scenes.yaml, by its index there, or by the path of its file.
/// A scene that cannot be built logs an error and leaves the old one running.
class SceneManager {
public:
    /// Between the two scenes.
    Event<> Unloaded;

    /// The new scene has been created, and has not started yet.
    Event<> Loaded;

    /// At the end of this frame.
    void Load(const std::string& name);
    void Load(int index);

    /// Reads the scene at the end of this frame, and swaps at the end of the next.
    SceneLoad LoadAsync(const std::string& name);

    const std::string& ActiveName() const { return _activeName; }

    /// -1 for a scene that is not in the list.
    int ActiveIndex() const;
    bool IsLoading() const { return _request.has_value(); }

    /// For the engine, when no game code is on the stack.
    void SwapIfDue();

private:
    friend class SceneLoad;

    struct Request {
        std::string Name;
        bool IsReadyToSwap;
    };

    std::optional<Request> _request;
    int _requestCount = 0;
    std::string _activeName;
};

SceneManager& Scenes();

}  // namespace tarvelo::engine
