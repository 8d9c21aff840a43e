#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tarvelo::engine {

inline constexpr std::size_t CipherKeySize = 32;
inline constexpr std::size_t CipherIVSize = 16;
inline constexpr std::size_t CipherBlockSize = 16;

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
    /// The same for bytes that begin with the first `keptBlocks` blocks of those that `output` is the enciphering of,
    /// which are kept: each block of the chain hangs only on the blocks before it, so only the rest, `rest`, is
    /// enciphered, from the last kept block on.
    void EncipherAfter(std::size_t keptBlocks, std::string_view rest, std::string& output) const;
    /// Throws when the length or the padding is wrong.
    std::string Decipher(std::string_view bytes) const;

private:
    struct Contexts;
    std::unique_ptr<Contexts> _contexts;
};

/// A cipher for a file that is written whole, again and again, and changes little from one writing to the next. The
/// blocks before the first that changed since the last writing come out as they did then, so they are kept, not
/// enciphered again.
class RewritingCipher {
public:
    explicit RewritingCipher(Cipher cipher) : _cipher(std::move(cipher)) {}

    /// The same bytes as `Cipher::Encipher`, valid until the next call.
    std::string_view Encipher(std::string_view bytes);
    std::string Decipher(std::string_view bytes) const { return _cipher.Decipher(bytes); }

private:
    Cipher _cipher;
    // The last bytes enciphered, and what they gave: empty whenever the two might not match.
    std::string _plain;
    std::string _enciphered;
};

/// The same, with a key and an IV used once.
std::string Encipher(std::string_view bytes, std::string_view key, std::string_view iv);
std::string Decipher(std::string_view bytes, std::string_view key, std::string_view iv);

}  // namespace tarvelo::engine
