/*
 * Spells what takes more than a plain copy of a number: texts behind their length, types and whole
 * layouts. Each place that needs the library's number goes into `_librarySpots` as an offset,
 * which stays right when `Grow` moves the buffer and which `PutCopy` shifts. `SetLibrary` fills
 * the places noted so far, so it belongs after the last write.
 */
#include "engine/storage/format_writer.h"

#include <algorithm>

namespace tarvelo::engine::format {
namespace {

using Kind = RecordGraph::Kind;

PrimitiveType PrimitiveTypeOf(Kind kind) {
    if (kind == Kind::Bool) return PrimitiveType::Boolean;
    if (kind == Kind::Int) return PrimitiveType::Int32;
    return kind == Kind::Float ? PrimitiveType::Single : PrimitiveType::DateTime;
}

// A record and a list of records both give `Class`; only the `[]` that `PutTypeDetails` adds to
// the name tells them apart.
BinaryType BinaryTypeOf(const RecordGraph::Type& type) {
    if (type.Base == Kind::Record) return BinaryType::Class;
    if (type.Base == Kind::Text) return type.IsList ? BinaryType::StringArray : BinaryType::String;
    return type.IsList ? BinaryType::PrimitiveArray : BinaryType::Primitive;
}

}  // namespace

void FormatWriter::PutText(std::string_view text) {
    std::size_t length = text.size();
    // 300 is 2 * 128 + 44, so it becomes the bytes 172 (44 with the top bit set) and 2. An empty
    // text is the one byte 0.
    for (; length >= LengthContinues; length >>= LengthBits) Put(static_cast<std::uint8_t>(length | LengthContinues));
    Put(static_cast<std::uint8_t>(length));
    PutBytes(text.data(), text.size());
}

void FormatWriter::PutTypeDetails(const RecordGraph::Type& type) {
    if (type.Base == Kind::Record) {
        if (type.IsList) {
            PutText(type.RecordName + std::string(ArraySuffix));
        } else {
            PutText(type.RecordName);
        }
        PutLibrary();
    } else if (type.Base != Kind::Text) {
        Put(PrimitiveTypeOf(type.Base));
    }
}

void FormatWriter::PutLayout(const RecordGraph::Layout& layout) {
    PutText(layout.Name);
    Put(static_cast<std::int32_t>(layout.Members.size()));
    // Three passes, because the decoder reads all names, then all type bytes, then all details.
    for (const RecordGraph::Member& member : layout.Members) PutText(member.Name);
    for (const RecordGraph::Member& member : layout.Members) Put(BinaryTypeOf(member.Declared));
    for (const RecordGraph::Member& member : layout.Members) PutTypeDetails(member.Declared);
    PutLibrary();
}

void FormatWriter::PutCopy(const FormatWriter& other) {
    // Taken before `PutBytes` moves `_size`: behind 100 bytes, the other writer's spot 40 becomes
    // 140.
    const std::size_t start = _size;
    PutBytes(other._bytes.data(), other._size);
    for (const std::size_t spot : other._librarySpots) _librarySpots.push_back(start + spot);
}

void FormatWriter::Grow(std::size_t count) {
    constexpr std::size_t FirstSize = 4096;
    _bytes.resize(std::max({FirstSize, _size + count, 2 * _bytes.size()}));
}

void FormatWriter::SetLibrary(std::int32_t library) {
    for (const std::size_t spot : _librarySpots) PutAt(spot, library);
}

}  // namespace tarvelo::engine::format
