#pragma once

namespace tarvelo::sandbox {

/// The scene's fixed sound channels.
enum class SoundType { None, Music, BackgroundNoise, UI, Transition };

}  // namespace tarvelo::sandbox
