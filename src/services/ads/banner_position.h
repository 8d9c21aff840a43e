#pragma once

namespace tarvelo::services {

/// `Undefined` asks for the place where the last banner was.
enum class BannerPosition { Undefined, BottomLeft, BottomCenter, BottomRight, TopLeft, TopCenter, TopRight };

}  // namespace tarvelo::services
