/*
 * Passes requests on to the host, queues answers until the frame takes them, and tells the objects
 * when the pause begins or ends. Suspending and minimising are separate causes; `AnnouncePause`
 * compares their joint state with what was last announced, so a second cause sends no second
 * notice.
 */
#include "engine/core/application.h"

#include "engine/core/world.h"
#include "engine/os/host.h"

namespace tarvelo::engine {

std::chrono::system_clock::time_point Application::UtcNow() const { return _host.UtcNow(); }

std::string Application::SystemLanguage() const { return _host.SystemLanguage(); }

void Application::OpenUrl(const std::string& url) {
    if (!url.starts_with("https://")) return LogError("refused to open \"{}\": not an https address", url);
    _host.OpenUrl(url);
}

void Application::SetScreenAlwaysOn(bool isOn) { _host.SetScreenAlwaysOn(isOn); }

void Application::Post(const Tracked& owner, std::function<void()> answer) {
    _answers.push_back({owner, std::move(answer)});
}

void Application::Suspend(GameObject& overlay) {
    _overlay = overlay;
    AnnouncePause();
}

void Application::Resume() {
    _overlay = nullptr;
    AnnouncePause();
}

void Application::SetMinimised(bool isMinimised) {
    _isMinimised = isMinimised;
    AnnouncePause();
}

void Application::DeliverAnswers() {
    // The queue is emptied first, so that an answer posted from a callback waits for the next
    // delivery and does not disturb this loop.
    for (const Answer& answer : std::exchange(_answers, {})) {
        if (answer.Owner) Guarded(answer.Owner, answer.Call);
    }
}

void Application::AnnouncePause() {
    const bool isPaused = IsPaused();
    if (std::exchange(_isPauseAnnounced, isPaused) != isPaused) Objects().NotifyPause(isPaused);
}

}  // namespace tarvelo::engine
