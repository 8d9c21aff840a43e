#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/date_time.h"

namespace tarvelo::engine {

/// Stored bytes that do not hold what they should.
class DamagedRecord : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Records, lists and texts that refer to each other by number: what lies between typed records and their bytes.
struct RecordGraph {
    enum class Id : std::int32_t {};
    enum class Kind { Bool, Int, Float, DateTime, Text, Record };

    struct Type {
        Kind Base = Kind::Int;
        std::string RecordName{};
        bool IsList = false;

        bool operator==(const Type&) const = default;
    };

    struct Member {
        std::string Name;
        Type Declared;
    };

    /// What all records of one type have in common.
    struct Layout {
        std::string Name;
        std::vector<Member> Members;
    };

    using Value = std::variant<bool, std::int32_t, float, DateTime, Id>;

    struct Record {
        std::shared_ptr<const Layout> Shape;
        std::vector<Value> Values;  // one for each member
    };

    struct List {
        Type Item;
        std::vector<Value> Values;
    };

    using Node = std::variant<std::string, Record, List>;

    Id Root{};
    std::map<Id, Node> Nodes;  // ids are above 0
};

/// The graph as a stream in the published MS-NRBF format.
std::string EncodeGraph(const RecordGraph& graph);

/// Reads the records of that format that `EncodeGraph` writes. Throws `DamagedRecord` for anything else.
RecordGraph DecodeGraph(std::string_view bytes);

}  // namespace tarvelo::engine
