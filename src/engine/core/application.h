#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace tarvelo::engine {

class GameObject;
class Host;

/// The game as a program among others: its data directory, the calendar, links, pausing.
class Application {
public:
    Application(Host& host, std::filesystem::path dataDirectory)
        : _host(host), _dataDirectory(std::move(dataDirectory)) {}

    const std::filesystem::path& DataDirectory() const { return _dataDirectory; }
    std::chrono::system_clock::time_point UtcNow() const;

    /// A two-letter code, such as "en".
    std::string SystemLanguage() const;

    /// Opens an https address in the browser, and refuses any other with an error.
    void OpenUrl(const std::string& url);
    void SetScreenAlwaysOn(bool isOn);

    /// The frames a second that a window is held to.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }

    /// Runs `answer` at the start of the next frame, unless its owner is gone. How outside services reply.
    void Post(const Tracked& owner, std::function<void()> answer);

    /// Pauses the application as if another had come in front of it, without touching the time scale.
    /// Only `overlay` goes on, with its pointer events and frame callbacks, until `Resume` or until it is gone.
    void Suspend(GameObject& overlay);
    void Resume();
    bool IsSuspended() const { return static_cast<bool>(_overlay); }

    /// True while suspended or minimised.
    bool IsPaused() const { return IsSuspended() || _isMinimised; }
    void SetMinimised(bool isMinimised);

private:
    friend class Engine;

    struct Answer {
        Ref<const Tracked> Owner;
        std::function<void()> Call;
    };

    void DeliverAnswers();
    void AnnouncePause();

    Host& _host;
    std::filesystem::path _dataDirectory;
    std::vector<Answer> _answers;
    Ref<GameObject> _overlay;
    int _targetFrameRate = 60;
    bool _isMinimised = false;
    bool _isPauseAnnounced = false;
};

Application& App();

}  // namespace tarvelo::engine
