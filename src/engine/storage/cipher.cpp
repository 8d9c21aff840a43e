#include "engine/storage/cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace tarvelo::engine {
namespace {

enum class Direction { Decipher = 0, Encipher = 1 };

const unsigned char* BytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string RunCipher(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    if (key.size() != CipherKeySize || iv.size() != CipherIVSize) throw std::invalid_argument("bad key or IV size");

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* target = reinterpret_cast<unsigned char*>(output.data());
    int bodySize = 0;
    int tailSize = 0;

    const bool isDone =
        context &&
        EVP_CipherInit(context.get(), EVP_aes_256_cbc(), BytesOf(key), BytesOf(iv), static_cast<int>(direction)) == 1 &&
        EVP_CipherUpdate(context.get(), target, &bodySize, BytesOf(input), static_cast<int>(input.size())) == 1 &&
        EVP_CipherFinal_ex(context.get(), target + bodySize, &tailSize) == 1;
    if (!isDone) {
        ERR_clear_error();
        throw std::runtime_error("the cipher failed");
    }
    output.resize(bodySize + tailSize);
    return output;
}

}  // namespace

std::string Encipher(std::string_view bytes, std::string_view key, std::string_view iv) {
    return RunCipher(Direction::Encipher, bytes, key, iv);
}

std::string Decipher(std::string_view bytes, std::string_view key, std::string_view iv) {
    return RunCipher(Direction::Decipher, bytes, key, iv);
}

}  // namespace tarvelo::engine
