#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

#include "engine/core/ref.h"

namespace tarvelo::engine {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, std::string_view message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... arguments) {
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(arguments)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... arguments) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(arguments)...));
}

/// Any error fails a play-through.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... arguments) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(arguments)...));
}

/// Takes the log's lines for as long as it lives. Without one, warnings and errors go to standard error.
class LogListener {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Handler handler);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    Handler _previous;
};

/// Logs the failure as an error, with the path of the culprit when that is an object or a component.
void LogFailure(const Tracked* culprit, const std::exception& failure);

/// How the engine calls into game code: a failure is logged and the game goes on.
template <class Call>
void Guarded(Ref<const Tracked> culprit, Call&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        LogFailure(culprit.Get(), failure);
    }
}

}  // namespace tarvelo::engine
