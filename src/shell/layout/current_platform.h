#pragma once

#include <functional>

namespace tarvelo::shell::CurrentPlatform {

constexpr bool TargetIsAndroid() {
#ifdef __ANDROID__
    return true;
#else
    return false;
#endif
}

/// Runs the first on Android and the second everywhere else. Either may be empty.
inline void SelectAndRunMethod(const std::function<void()>& android, const std::function<void()>& ios) {
    if (const auto& method = TargetIsAndroid() ? android : ios) method();
}

}  // namespace tarvelo::shell::CurrentPlatform
