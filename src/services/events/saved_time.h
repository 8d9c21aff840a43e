#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace tarvelo::services {

/// ISO 8601 in UTC, such as "2026-03-14T09:26:53Z".
std::string FormatSavedTime(std::chrono::sys_seconds time);

/// Empty for any text that `FormatSavedTime` would not write.
std::optional<std::chrono::sys_seconds> ParseSavedTime(const std::string& text);

}  // namespace tarvelo::services
