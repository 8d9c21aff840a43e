/*
 * Sends each log line to one process-wide handler, which a `LogListener` replaces while it lives,
 * and words the report for a failure caught in game code.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

#include "engine/core/game_object.h"

namespace tarvelo::engine {
namespace {

LogListener::Handler& CurrentHandler() {
    static LogListener::Handler handler = [](LogLevel level, std::string_view message) {
        if (level == LogLevel::Info) return;
        fmt::print(stderr, "{}: {}\n", level == LogLevel::Error ? "error" : "warning", message);
    };
    return handler;
}

}  // namespace

void Log(LogLevel level, std::string_view message) { CurrentHandler()(level, message); }

// Listeners must end in the reverse order of their making, since each puts back the handler that
// it found.
LogListener::LogListener(Handler handler) : _previous(std::exchange(CurrentHandler(), std::move(handler))) {}

LogListener::~LogListener() { CurrentHandler() = std::move(_previous); }

// The culprit is null when its `Ref` had already expired, and then only the message is logged.
void LogFailure(const Tracked* culprit, const std::exception& failure) {
    if (const auto* component = dynamic_cast<const Component*>(culprit)) {
        LogError("{} ({}): {}", component->Object().Path(), component->Class().Name, failure.what());
    } else if (const auto* object = dynamic_cast<const GameObject*>(culprit)) {
        LogError("{}: {}", object->Path(), failure.what());
    } else if (culprit != nullptr) {
        LogError("{}: {}", ClassName(typeid(*culprit)), failure.what());
    } else {
        LogError("{}", failure.what());
    }
}

}  // namespace tarvelo::engine
