#pragma once

#include <string>

namespace tarvelo::sandbox::NumberConverter {

/// "999", "1.0K", "2.3M", "1.5B".
std::string ConvertToString(int number);

}  // namespace tarvelo::sandbox::NumberConverter
