#pragma once

#include <string>
#include <string_view>

namespace tarvelo::engine {

inline constexpr std::size_t CipherKeySize = 32;
inline constexpr std::size_t CipherIVSize = 16;

/// AES-256 in CBC mode with PKCS7 padding. Both throw for a key or an IV of the wrong size.
std::string Encipher(std::string_view bytes, std::string_view key, std::string_view iv);

/// Throws when the length or the padding is wrong.
std::string Decipher(std::string_view bytes, std::string_view key, std::string_view iv);

}  // namespace tarvelo::engine
