/*
 * Converts the application's UTC time to the player's wall clock.
 */
#include "engine/storage/date_time.h"

#include <ctime>

#include "engine/core/application.h"

namespace tarvelo::engine {

DateTime LocalNow() {
    const std::chrono::system_clock::time_point now = App().UtcNow();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC: at 3600, 12:00 becomes 13:00.
    return DateTime(floor<DateTime::duration>(now.time_since_epoch()) + std::chrono::seconds(local.tm_gmtoff));
}

}  // namespace tarvelo::engine
