#pragma once

#include <cstddef>

namespace tarvelo::bench {

/// How often the program has called `operator new`.
std::size_t AllocationCount();

}  // namespace tarvelo::bench
