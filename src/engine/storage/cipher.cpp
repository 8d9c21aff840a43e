#include "engine/storage/cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace tarvelo::engine {
namespace {

enum class Direction { Decipher = 0, Encipher = 1 };

const unsigned char* BytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

using ContextHandle = std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)>;
using CipherHandle = std::unique_ptr<EVP_CIPHER, void (*)(EVP_CIPHER*)>;

[[noreturn]] void Fail() {
    ERR_clear_error();
    throw std::runtime_error("the cipher failed");
}

/// The whole blocks that the two begin with alike. The library's comparison finds a difference far faster than a loop
/// of ours would, so it looks over wide spans first, then block by block within the span that differs.
std::size_t BlocksAlike(std::string_view one, std::string_view other) {
    constexpr std::size_t Span = 32 * CipherBlockSize;
    const std::size_t length = std::min(one.size(), other.size()) / CipherBlockSize * CipherBlockSize;
    const auto isAlike = [&](std::size_t start, std::size_t size) {
        return std::memcmp(one.data() + start, other.data() + start, size) == 0;
    };
    std::size_t alike = 0;
    while (alike + Span <= length && isAlike(alike, Span)) alike += Span;
    while (alike + CipherBlockSize <= length && isAlike(alike, CipherBlockSize)) alike += CipherBlockSize;
    return alike / CipherBlockSize;
}

}  // namespace

/// Finding the algorithm and expanding the key are most of the cost of a small file, so both are done once. Each run
/// then starts again from the same IV.
struct Cipher::Contexts {
    CipherHandle Algorithm{EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr), EVP_CIPHER_free};
    ContextHandle Encipher{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
    ContextHandle Decipher{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
    std::string IV;

    Contexts(std::string_view key, std::string_view iv) : IV(iv) {
        if (!Algorithm || !Encipher || !Decipher) Fail();
        for (const auto& [context, direction] :
             {std::pair{Encipher.get(), Direction::Encipher}, std::pair{Decipher.get(), Direction::Decipher}}) {
            if (EVP_CipherInit_ex2(context, Algorithm.get(), BytesOf(key), BytesOf(iv), static_cast<int>(direction),
                                   nullptr) != 1) {
                Fail();
            }
        }
    }

    /// Runs the cipher over `input` from `iv` on, into `output` after its first `kept` bytes.
    static void Run(EVP_CIPHER_CTX* context, Direction direction, std::string_view iv, std::string_view input,
                    std::string& output, std::size_t kept = 0) {
        output.resize(kept + input.size() + EVP_MAX_BLOCK_LENGTH);
        auto* target = reinterpret_cast<unsigned char*>(output.data()) + kept;
        int bodySize = 0;
        int tailSize = 0;
        const bool isDone =
            EVP_CipherInit_ex2(context, nullptr, nullptr, BytesOf(iv), static_cast<int>(direction), nullptr) == 1 &&
            EVP_CipherUpdate(context, target, &bodySize, BytesOf(input), static_cast<int>(input.size())) == 1 &&
            EVP_CipherFinal_ex(context, target + bodySize, &tailSize) == 1;
        if (!isDone) Fail();
        output.resize(kept + static_cast<std::size_t>(bodySize + tailSize));
    }
};

Cipher::Cipher(std::string_view key, std::string_view iv) {
    if (key.size() != CipherKeySize || iv.size() != CipherIVSize) throw std::invalid_argument("bad key or IV size");
    _contexts = std::make_unique<Contexts>(key, iv);
}

Cipher::Cipher(Cipher&&) noexcept = default;
Cipher& Cipher::operator=(Cipher&&) noexcept = default;
Cipher::~Cipher() = default;

std::string Cipher::Encipher(std::string_view bytes) const {
    std::string output;
    Encipher(bytes, output);
    return output;
}

void Cipher::Encipher(std::string_view bytes, std::string& output) const {
    Contexts::Run(_contexts->Encipher.get(), Direction::Encipher, _contexts->IV, bytes, output);
}

void Cipher::EncipherAfter(std::size_t keptBlocks, std::string_view rest, std::string& output) const {
    if (keptBlocks == 0) return Encipher(rest, output);
    const std::size_t kept = keptBlocks * CipherBlockSize;
    if (kept >= output.size()) throw std::invalid_argument("more blocks kept than there are");
    // The chain goes on from the last kept block as it would from the IV.
    std::array<char, CipherBlockSize> iv;
    std::memcpy(iv.data(), output.data() + kept - CipherBlockSize, iv.size());
    Contexts::Run(_contexts->Encipher.get(), Direction::Encipher, {iv.data(), iv.size()}, rest, output, kept);
}

std::string Cipher::Decipher(std::string_view bytes) const {
    std::string output;
    Contexts::Run(_contexts->Decipher.get(), Direction::Decipher, _contexts->IV, bytes, output);
    return output;
}

std::string_view RewritingCipher::Encipher(std::string_view bytes) {
    const std::size_t kept = BlocksAlike(bytes, _plain);
    try {
        _cipher.EncipherAfter(kept, bytes.substr(kept * CipherBlockSize), _enciphered);
        _plain.assign(bytes);
    } catch (...) {
        _plain.clear();
        throw;
    }
    return _enciphered;
}

std::string Encipher(std::string_view bytes, std::string_view key, std::string_view iv) {
    return Cipher(key, iv).Encipher(bytes);
}

std::string Decipher(std::string_view bytes, std::string_view key, std::string_view iv) {
    return Cipher(key, iv).Decipher(bytes);
}

}  // namespace tarvelo::engine
