/*
 * Converts between UTF-8 bytes and code points one letter at a time. `TakeLetter` moves the
 * caller's view past the bytes it reads, while `ToUtf8` builds a new string.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace tarvelo::engine {
namespace {

// Each byte after a letter's first is 10xxxxxx.
constexpr unsigned TrailBits = 6;
constexpr unsigned TrailMark = 0x80;
constexpr unsigned TrailMask = 0x3f;

}  // namespace

char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);

    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';

    // Keeps the bits of the lead byte after its length mark: a length of 2 gives 0x7f >> 2 = 0x1f,
    // five bits.
    char32_t letter = lead & (0x7fU >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The byte that breaks a letter off is left in the text, so the next call starts with it.
        if (text.empty() || (static_cast<unsigned char>(text.front()) & ~TrailMask) != TrailMark) return U'?';
        letter = letter << TrailBits | (text.front() & TrailMask);
    }
    return letter;
}

std::string ToUtf8(char32_t letter) {
    if (letter < 0x80) return {static_cast<char>(letter)};

    std::string bytes(letter < 0x800 ? 2 : letter < 0x10000 ? 3 : 4, '\0');
    for (std::size_t i = bytes.size() - 1; i > 0; --i, letter >>= TrailBits) {
        bytes[i] = static_cast<char>(TrailMark | (letter & TrailMask));
    }
    // For two bytes 0xff00 >> 2 is 0x3fc0, whose low byte 0xc0 is the lead mark.
    bytes[0] = static_cast<char>(0xff00U >> bytes.size() | letter);
    return bytes;
}

}  // namespace tarvelo::engine
