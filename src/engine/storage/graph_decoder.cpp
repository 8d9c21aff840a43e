/*
 * Turns a stream into a `RecordGraph` in one pass from front to back. `_rest` is what is still
 * unread; everything is taken from it through `TakeBytes`, which checks the length first, so a
 * stream that ends early throws `DamagedRecord`. `Decode` reads the header, then one record or
 * list after another until `MessageEnd`. Types are read before the values they describe, since
 * they decide how many bytes each value takes. References stay ids, and the graph's map of nodes
 * ties them together.
 */
#include <cstring>

#include "engine/storage/graph_format.h"
#include "engine/storage/record_graph.h"

namespace tarvelo::engine {
namespace {

using namespace format;
using Id = RecordGraph::Id;
using Kind = RecordGraph::Kind;
using Type = RecordGraph::Type;

constexpr unsigned MaxLengthBytes = 5;
constexpr std::size_t MaxMembers = 1024;

void Require(bool holds, const char* otherwise) {
    if (!holds) throw DamagedRecord(otherwise);
}

/// Records never stand inside each other, so nothing here recurses; and every value takes at least a byte,
/// so no count can ask for more memory than the stream's size warrants.
class GraphDecoder {
public:
    explicit GraphDecoder(std::string_view bytes) : _rest(bytes) {}

    RecordGraph Decode() && {
        Expect(RecordType::SerializedStreamHeader);
        _graph.Root = Take<Id>();
        Expect(NoHeaders, MajorVersion, MinorVersion, RecordType::BinaryLibrary);
        _libraryId = Take<std::int32_t>();
        TakeText();

        for (auto type = Take<RecordType>(); type != RecordType::MessageEnd; type = Take<RecordType>()) {
            const Id id = Take<Id>();
            // Texts inside the node are added while `TakeNode` runs, before the node itself. A
            // `ClassWithId` that names its own id therefore finds no layout and is refused.
            Add(id, TakeNode(type));
        }
        Require(_rest.empty(), "bytes after the end");
        return std::move(_graph);
    }

private:
    std::string_view TakeBytes(std::size_t count) {
        Require(count <= _rest.size(), "cut short");
        const std::string_view bytes = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return bytes;
    }

    template <class Number>
    Number Take() {
        Number number;
        // Copied rather than cast, because numbers lie in the stream at any alignment.
        std::memcpy(&number, TakeBytes(sizeof number).data(), sizeof number);
        return number;
    }

    // Reads one number per argument, from left to right, each as wide as the argument's type: a
    // `RecordType` takes one byte, `NoHeaders` four. Changing a constant's type changes what is
    // read.
    template <class... Numbers>
    void Expect(Numbers... numbers) {
        (Require(Take<Numbers>() == numbers, "unexpected number"), ...);
    }

    std::size_t TakeCount() {
        // Read as unsigned, so that a negative count such as -1 becomes 4294967295 and fails the
        // check below.
        const std::size_t count = Take<std::uint32_t>();
        Require(count <= _rest.size(), "a count beyond the end");
        return count;
    }

    std::string TakeText() {
        std::size_t length = 0;
        for (unsigned i = 0; i < MaxLengthBytes; ++i) {
            const std::size_t byte = Take<std::uint8_t>();
            // The bytes 172 and 2 give 44, then 44 + (2 << 7) = 300. A fifth byte that still says
            // more follow ends in the throw below.
            length |= byte % LengthContinues << (i * LengthBits);
            if (byte < LengthContinues) return std::string(TakeBytes(length));
        }
        throw DamagedRecord("an endless length");
    }

    // Ids are above zero and name one node each, whether it is a record, a list or a text;
    // `emplace` leaves the first node in place and reports the second.
    void Add(Id id, RecordGraph::Node node) {
        Require(id > Id{} && _graph.Nodes.emplace(id, std::move(node)).second, "a bad or repeated id");
    }

    RecordGraph::Node TakeNode(RecordType type) {
        switch (type) {
            case RecordType::ClassWithMembersAndTypes:
                return TakeRecord(TakeLayout());
            case RecordType::ClassWithId:
                return TakeRecord(LayoutOf(Take<Id>()));
            case RecordType::ArraySinglePrimitive:
                return TakeList(TakeCount(), BinaryType::Primitive);
            case RecordType::ArraySingleString:
                return TakeList(TakeCount(), BinaryType::String);
            case RecordType::BinaryArray: {
                Expect(BinaryArrayType::Single, ArrayRank);
                // Taken in a statement of its own: the length stands before the item type in the
                // stream, and C++ does not fix the order in which a call's arguments are
                // evaluated.
                const std::size_t length = TakeCount();
                return TakeList(length, Take<BinaryType>());
            }
            default:
                throw DamagedRecord("an unknown kind of record");
        }
    }

    Kind TakePrimitiveKind() {
        switch (Take<PrimitiveType>()) {
            case PrimitiveType::Boolean:
                return Kind::Bool;
            case PrimitiveType::Int32:
                return Kind::Int;
            case PrimitiveType::Single:
                return Kind::Float;
            case PrimitiveType::DateTime:
                return Kind::DateTime;
        }
        throw DamagedRecord("an unknown kind of number");
    }

    // Reads only what the type byte leaves open: a primitive's kind, a class's name and library,
    // and nothing for texts.
    Type TakeTypeDetails(BinaryType type) {
        switch (type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                return {.Base = TakePrimitiveKind(), .IsList = type == BinaryType::PrimitiveArray};
            case BinaryType::String:
            case BinaryType::StringArray:
                return {.Base = Kind::Text, .IsList = type == BinaryType::StringArray};
            case BinaryType::Class: {
                std::string name = TakeText();
                Expect(_libraryId);
                // `Item[]` becomes the record name `Item` with `IsList` set. Just one suffix is
                // taken off.
                const bool isList = name.ends_with(ArraySuffix);
                if (isList) name.resize(name.size() - ArraySuffix.size());
                return {Kind::Record, std::move(name), isList};
            }
        }
        throw DamagedRecord("an unknown kind of member");
    }

    std::shared_ptr<const RecordGraph::Layout> TakeLayout() {
        auto layout = std::make_shared<RecordGraph::Layout>();
        layout->Name = TakeText();
        const std::size_t count = TakeCount();
        // `resize` makes all members before their names are read, and a `Member` is much larger
        // than the byte that `TakeCount` asks for, hence a limit of its own.
        Require(count <= MaxMembers, "too many members");

        layout->Members.resize(count);
        for (RecordGraph::Member& member : layout->Members) member.Name = TakeText();
        // One type byte for each member, ahead of all details. The view stays valid while `_rest`
        // moves on, as both look into the caller's bytes.
        const std::string_view types = TakeBytes(count);
        for (std::size_t i = 0; i < count; ++i) {
            layout->Members[i].Declared = TakeTypeDetails(static_cast<BinaryType>(types[i]));
        }
        Expect(_libraryId);
        return layout;
    }

    // Finds the layout of a record that came earlier in the stream. The two records then share one
    // `Layout` object, by whose address `GraphEncoder` knows to write it only once.
    std::shared_ptr<const RecordGraph::Layout> LayoutOf(Id id) const {
        const auto found = _graph.Nodes.find(id);
        Require(found != _graph.Nodes.end() && std::holds_alternative<RecordGraph::Record>(found->second), "no layout");
        return std::get<RecordGraph::Record>(found->second).Shape;
    }

    RecordGraph::Record TakeRecord(std::shared_ptr<const RecordGraph::Layout> layout) {
        RecordGraph::Record record{std::move(layout), {}};
        for (const RecordGraph::Member& member : record.Shape->Members)
            record.Values.push_back(TakeValue(member.Declared));
        return record;
    }

    // `length` has passed `TakeCount`, and a value takes at least a byte, so a false length runs
    // into the end of the stream. The values grow one by one rather than being reserved up front.
    RecordGraph::List TakeList(std::size_t length, BinaryType itemType) {
        RecordGraph::List list{TakeTypeDetails(itemType), {}};
        for (std::size_t i = 0; i < length; ++i) list.Values.push_back(TakeValue(list.Item));
        return list;
    }

    RecordGraph::Value TakeValue(const Type& type) {
        // A list is never inline, whatever its items are, so this comes before the look at `Base`.
        if (type.IsList) return TakeReference();
        switch (type.Base) {
            case Kind::Bool:
                return Take<std::uint8_t>() != 0;
            case Kind::Int:
                return Take<std::int32_t>();
            case Kind::Float:
                return Take<float>();
            case Kind::DateTime:
                // The mask drops the two clock bits, so the same ticks give the same date
                // whichever clock they name. `TicksOf` puts the local clock back when writing.
                return FirstDate + DateTime::duration(Take<std::uint64_t>() & TicksMask);
            default:
                return TakeReference();
        }
    }

    // A text stands right here under its id and becomes a node; a record or list is only named. It
    // may come later in the stream, so its id is not looked up yet.
    Id TakeReference() {
        const auto type = Take<RecordType>();
        const Id id = Take<Id>();
        if (type == RecordType::BinaryObjectString) {
            Add(id, TakeText());
        } else {
            Require(type == RecordType::MemberReference, "not a reference");
        }
        return id;
    }

    std::string_view _rest;
    std::int32_t _libraryId = 0;
    RecordGraph _graph;
};

}  // namespace

RecordGraph DecodeGraph(std::string_view bytes) { return GraphDecoder(bytes).Decode(); }

}  // namespace tarvelo::engine
