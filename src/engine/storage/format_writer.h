#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/graph_format.h"
#include "engine/storage/record_graph.h"

namespace tarvelo::engine::format {

/// Appends numbers and texts as the format spells them. The number of the library, which comes last in the numbering
/// and so is often not known yet when it is first written, is filled in at the end.
class FormatWriter {
public:
    std::string_view Bytes() const { return {_bytes.data(), _size}; }

    template <class... Numbers>
    void Put(Numbers... numbers) {
        constexpr std::size_t count = (sizeof numbers + ...);
        if (_size + count > _bytes.size()) Grow(count);
        char* next = _bytes.data() + _size;
        ((std::memcpy(next, &numbers, sizeof numbers), next += sizeof numbers), ...);
        _size += count;
    }

    void PutBytes(const void* bytes, std::size_t count) {
        if (_size + count > _bytes.size()) Grow(count);
        std::memcpy(_bytes.data() + _size, bytes, count);
        _size += count;
    }

    /// A record type, and room for a number that is filled in later; gives the number's place.
    std::size_t PutSpace(RecordType type) {
        Put(type, std::int32_t{0});
        return _size - sizeof(std::int32_t);
    }

    std::size_t PutSpace() {
        Put(std::int32_t{0});
        return _size - sizeof(std::int32_t);
    }

    void PutAt(std::size_t spot, std::int32_t number) { std::memcpy(_bytes.data() + spot, &number, sizeof number); }

    void PutText(std::string_view text);
    void PutLibrary() { _librarySpots.push_back(PutSpace()); }
    void PutTypeDetails(const RecordGraph::Type& type);

    /// A record type's name, its members' names and their types.
    void PutLayout(const RecordGraph::Layout& layout);

    /// Copies bytes that another writer wrote, with the places of the library in them.
    void PutCopy(const FormatWriter& other);

    void SetLibrary(std::int32_t library);

    /// Empties it, keeping its room.
    void Clear() {
        _size = 0;
        _librarySpots.clear();
    }

private:
    void Grow(std::size_t count);

    std::vector<char> _bytes;  // of which the first `_size` are written
    std::size_t _size = 0;
    std::vector<std::size_t> _librarySpots;
};

}  // namespace tarvelo::engine::format
