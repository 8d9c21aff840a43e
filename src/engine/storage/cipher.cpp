#include "engine/storage/cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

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

    void Run(EVP_CIPHER_CTX* context, Direction direction, std::string_view input, std::string& output) const {
        output.resize(input.size() + EVP_MAX_BLOCK_LENGTH);
        auto* target = reinterpret_cast<unsigned char*>(output.data());
        int bodySize = 0;
        int tailSize = 0;
        const bool isDone =
            EVP_CipherInit_ex2(context, nullptr, nullptr, BytesOf(IV), static_cast<int>(direction), nullptr) == 1 &&
            EVP_CipherUpdate(context, target, &bodySize, BytesOf(input), static_cast<int>(input.size())) == 1 &&
            EVP_CipherFinal_ex(context, target + bodySize, &tailSize) == 1;
        if (!isDone) Fail();
        output.resize(static_cast<std::size_t>(bodySize + tailSize));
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
    _contexts->Run(_contexts->Encipher.get(), Direction::Encipher, bytes, output);
}

std::string Cipher::Decipher(std::string_view bytes) const {
    std::string output;
    _contexts->Run(_contexts->Decipher.get(), Direction::Decipher, bytes, output);
    return output;
}

std::string Encipher(std::string_view bytes, std::string_view key, std::string_view iv) {
    return Cipher(key, iv).Encipher(bytes);
}

std::string Decipher(std::string_view bytes, std::string_view key, std::string_view iv) {
    return Cipher(key, iv).Decipher(bytes);
}

}  // namespace tarvelo::engine
