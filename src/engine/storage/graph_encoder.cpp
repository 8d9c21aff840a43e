#include "engine/storage/graph_format.h"
#include "engine/storage/record_graph.h"

namespace tarvelo::engine {
namespace {

using namespace format;
using Id = RecordGraph::Id;
using Kind = RecordGraph::Kind;

constexpr std::string_view LibraryName = "Records";

PrimitiveType PrimitiveTypeOf(Kind kind) {
    if (kind == Kind::Bool) return PrimitiveType::Boolean;
    if (kind == Kind::Int) return PrimitiveType::Int32;
    return kind == Kind::Float ? PrimitiveType::Single : PrimitiveType::DateTime;
}

BinaryType BinaryTypeOf(const RecordGraph::Type& type) {
    if (type.Base == Kind::Record) return BinaryType::Class;
    if (type.Base == Kind::Text) return type.IsList ? BinaryType::StringArray : BinaryType::String;
    return type.IsList ? BinaryType::PrimitiveArray : BinaryType::Primitive;
}

/// Writes records and lists one after another, and each text where it is referred to.
class GraphEncoder {
public:
    explicit GraphEncoder(const RecordGraph& graph)
        : _graph(graph), _libraryId(static_cast<std::int32_t>(graph.Nodes.rbegin()->first) + 1) {}

    std::string Encode() && {
        Put(RecordType::SerializedStreamHeader, _graph.Root, NoHeaders, MajorVersion, MinorVersion);
        Put(RecordType::BinaryLibrary, _libraryId);
        PutText(LibraryName);
        for (const auto& [id, node] : _graph.Nodes) {
            if (const auto* record = std::get_if<RecordGraph::Record>(&node)) PutRecord(id, *record);
            if (const auto* list = std::get_if<RecordGraph::List>(&node)) PutList(id, *list);
        }
        Put(RecordType::MessageEnd);
        return std::move(_bytes);
    }

private:
    template <class... Numbers>
    void Put(Numbers... numbers) {
        (_bytes.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    }

    void PutText(std::string_view text) {
        std::size_t length = text.size();
        for (; length >= LengthContinues; length >>= LengthBits)
            Put(static_cast<std::uint8_t>(length | LengthContinues));
        Put(static_cast<std::uint8_t>(length));
        _bytes += text;
    }

    void PutTypeDetails(const RecordGraph::Type& type) {
        if (type.Base == Kind::Record) {
            PutText(type.IsList ? type.RecordName + std::string(ArraySuffix) : type.RecordName);
            Put(_libraryId);
        } else if (type.Base != Kind::Text) {
            Put(PrimitiveTypeOf(type.Base));
        }
    }

    void PutLayout(const RecordGraph::Layout& layout) {
        PutText(layout.Name);
        Put(static_cast<std::int32_t>(layout.Members.size()));
        for (const RecordGraph::Member& member : layout.Members) PutText(member.Name);
        for (const RecordGraph::Member& member : layout.Members) Put(BinaryTypeOf(member.Declared));
        for (const RecordGraph::Member& member : layout.Members) PutTypeDetails(member.Declared);
        Put(_libraryId);
    }

    void PutRecord(Id id, const RecordGraph::Record& record) {
        const auto [first, isNewLayout] = _firstWithLayout.emplace(record.Shape.get(), id);
        if (isNewLayout) {
            Put(RecordType::ClassWithMembersAndTypes, id);
            PutLayout(*record.Shape);
        } else {
            Put(RecordType::ClassWithId, id, first->second);
        }
        PutValues(record.Values);
    }

    void PutList(Id id, const RecordGraph::List& list) {
        const auto length = static_cast<std::int32_t>(list.Values.size());
        if (list.Item.Base == Kind::Record) {
            Put(RecordType::BinaryArray, id, BinaryArrayType::Single, ArrayRank, length, BinaryType::Class);
        } else {
            Put(list.Item.Base == Kind::Text ? RecordType::ArraySingleString : RecordType::ArraySinglePrimitive, id,
                length);
        }
        PutTypeDetails(list.Item);
        PutValues(list.Values);
    }

    void PutValues(const std::vector<RecordGraph::Value>& values) {
        for (const RecordGraph::Value& value : values) std::visit([this](auto held) { PutValue(held); }, value);
    }

    void PutValue(auto number) { Put(number); }
    void PutValue(DateTime date) {
        Put((static_cast<std::uint64_t>((date - FirstDate).count()) & TicksMask) | LocalClock);
    }

    void PutValue(Id id) {
        const auto* text = std::get_if<std::string>(&_graph.Nodes.at(id));
        Put(text != nullptr ? RecordType::BinaryObjectString : RecordType::MemberReference, id);
        if (text != nullptr) PutText(*text);
    }

    const RecordGraph& _graph;
    std::int32_t _libraryId;
    std::map<const RecordGraph::Layout*, Id> _firstWithLayout;
    std::string _bytes;
};

}  // namespace

std::string EncodeGraph(const RecordGraph& graph) { return GraphEncoder(graph).Encode(); }

}  // namespace tarvelo::engine
