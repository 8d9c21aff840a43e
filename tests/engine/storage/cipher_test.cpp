/*
 * Checks an incremental cipher against the plain one. A single RewritingCipher takes a run of
 * writings in turn, and each result must equal what Encipher gives for the same bytes and must
 * decipher back to them. The writings share its state on purpose, so their order matters: a name
 * such as "back" or "longer again" tells how a writing differs from the one before.
 */
#include "engine/storage/cipher.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tarvelo::engine {
namespace {

// Each writing keeps what it can of the one before: the result must be that of enciphering the bytes from nothing.
TEST(Cipher, ARewrittenFileIsEncipheredAsIfFromNothing) {
    const std::string key(CipherKeySize, 'k');
    const std::string iv(CipherIVSize, 'v');
    std::string bytes(200, '\0');
    // 37 and 251 have no common factor, so the 200 bytes all differ and no two blocks of 16 are
    // alike.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 37 % 251);
    const auto changed = [&](std::size_t place) {
        std::string copy = bytes;
        copy[place] ^= 1;
        return copy;
    };

    const std::vector<std::pair<const char*, std::string>> writings = {
        {"first", bytes},
        {"the same again", bytes},
        {"a byte changed in the middle", changed(100)},
        {"back", bytes},
        {"the first byte changed", changed(0)},
        {"the last byte changed", changed(199)},
        {"shorter, ending on a block", bytes.substr(0, 160)},
        {"longer again", bytes},
        {"shorter, within a block", bytes.substr(0, 165)},
        {"a block longer", bytes.substr(0, 181)},
        {"empty", ""},
        {"a block and a byte", bytes.substr(0, 17)},
        {"a block", bytes.substr(0, 16)},
        {"the whole, the last block changed", changed(195)},
    };
    RewritingCipher rewriting(Cipher(key, iv));
    for (const auto& [name, writing] : writings) {
        const std::string enciphered(rewriting.Encipher(writing));
        EXPECT_EQ(enciphered, Encipher(writing, key, iv)) << name;
        EXPECT_EQ(rewriting.Decipher(enciphered), writing) << name;
    }
}

}  // namespace
}  // namespace tarvelo::engine
