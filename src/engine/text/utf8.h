#pragma once

#include <string>
#include <string_view>

namespace tarvelo::engine {

/// Takes the first letter off a text that is not empty. Bytes that are no UTF-8 read as a question mark.
char32_t TakeLetter(std::string_view& text);

std::string ToUtf8(char32_t letter);

}  // namespace tarvelo::engine
