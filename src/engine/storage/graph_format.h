#pragma once

#include <bit>
#include <chrono>
#include <cstdint>
#include <string_view>

#include "engine/storage/date_time.h"

/// The numbers of the MS-NRBF format that the graph's encoder and decoder share, under the names it gives them.
namespace tarvelo::engine::format {

static_assert(std::endian::native == std::endian::little, "numbers are copied to the stream as they are");

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ArraySinglePrimitive = 15,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t { Primitive = 0, String = 1, Class = 4, StringArray = 6, PrimitiveArray = 7 };
enum class PrimitiveType : std::uint8_t { Boolean = 1, Int32 = 8, Single = 11, DateTime = 13 };
enum class BinaryArrayType : std::uint8_t { Single = 0 };

inline constexpr std::int32_t NoHeaders = -1;
inline constexpr std::int32_t MajorVersion = 1;
inline constexpr std::int32_t MinorVersion = 0;
inline constexpr std::int32_t ArrayRank = 1;

/// Ends the class name of an array of records.
inline constexpr std::string_view ArraySuffix = "[]";

// A text's length is written seven bits to a byte, low bits first; the eighth says that more follow.
inline constexpr unsigned LengthBits = 7;
inline constexpr unsigned LengthContinues = 1U << LengthBits;

// A date is 62 bits of ticks since the year 1, under two bits that say whose clock it is.
inline constexpr DateTime FirstDate = std::chrono::local_days(std::chrono::year(1) / 1 / 1);
inline constexpr std::uint64_t TicksMask = (std::uint64_t{1} << 62) - 1;
inline constexpr std::uint64_t LocalClock = std::uint64_t{2} << 62;

inline std::uint64_t TicksOf(DateTime date) {
    return (static_cast<std::uint64_t>((date - FirstDate).count()) & TicksMask) | LocalClock;
}

/// The name of the one library that every record type belongs to.
inline constexpr std::string_view LibraryName = "Records";

}  // namespace tarvelo::engine::format
