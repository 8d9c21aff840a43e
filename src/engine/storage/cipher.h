#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tarvelo::engine {

inline constexpr std::size_t CipherKeySize = 32;
inline constexpr std::size_t CipherIVSize = 16;

/// AES-256 in CBC mode with PKCS7 padding, with one key and one IV. The key is expanded once, so that enciphering a
/// small file costs little more than the blocks it has.
class Cipher {
public:
    /// Throws for a key or an IV of the wrong size.
    Cipher(std::string_view key, std::string_view iv);
    Cipher(Cipher&&) noexcept;
    Cipher& operator=(Cipher&&) noexcept;
    ~Cipher();

    std::string Encipher(std::string_view bytes) const;
    /// The same into `output`, whose room is kept from one call to the next.
    void Encipher(std::string_view bytes, std::string& output) const;
    /// Throws when the length or the padding is wrong.
    std::string Decipher(std::string_view bytes) const;

private:
    struct Contexts;
    std::unique_ptr<Contexts> _contexts;
};

/// The same, with a key and an IV used once.
std::string Encipher(std::string_view bytes, std::string_view key, std::string_view iv);
std::string Decipher(std::string_view bytes, std::string_view key, std::string_view iv);

}  // namespace tarvelo::engine
