#pragma once

#include <vector>

#include "engine/core/random.h"

namespace tarvelo::shell::ArrayExtension {

/// Throws for an empty array.
template <class T>
const T& GetRandomItem(const std::vector<T>& array) {
    return engine::Random().Pick(array);
}

}  // namespace tarvelo::shell::ArrayExtension
