/*
 * Writes a `RecordGraph` as the stream that `DecodeGraph` reads. Nodes go out in the order of
 * their ids; texts are passed over in that walk and written by `PutValue` where a record or list
 * refers to them. The library's number goes in last, through `SetLibrary`, just before the bytes
 * are copied out of the writer.
 */
#include "engine/storage/format_writer.h"
#include "engine/storage/graph_format.h"
#include "engine/storage/record_graph.h"

namespace tarvelo::engine {
namespace {

using namespace format;
using Id = RecordGraph::Id;
using Kind = RecordGraph::Kind;

/// Writes records and lists one after another, and each text where it is referred to.
class GraphEncoder {
public:
    // The library takes the number after the highest id: with nodes up to 7 it is 8. The graph
    // needs at least one node, as `rbegin` of an empty map points at nothing.
    explicit GraphEncoder(const RecordGraph& graph)
        : _graph(graph), _libraryId(static_cast<std::int32_t>(graph.Nodes.rbegin()->first) + 1) {}

    std::string Encode() && {
        _out.Put(RecordType::SerializedStreamHeader, _graph.Root, NoHeaders, MajorVersion, MinorVersion);
        _out.Put(RecordType::BinaryLibrary);
        _out.PutLibrary();
        _out.PutText(LibraryName);
        for (const auto& [id, node] : _graph.Nodes) {
            if (const auto* record = std::get_if<RecordGraph::Record>(&node)) PutRecord(id, *record);
            if (const auto* list = std::get_if<RecordGraph::List>(&node)) PutList(id, *list);
        }
        _out.Put(RecordType::MessageEnd);
        _out.SetLibrary(_libraryId);
        return std::string(_out.Bytes());
    }

private:
    void PutRecord(Id id, const RecordGraph::Record& record) {
        // Layouts are told apart by address, so two equal ones in separate objects are both
        // written in full. The first record with a layout carries it, and later ones name that
        // record's id, which the decoder has seen by then.
        const auto [first, isNewLayout] = _firstWithLayout.emplace(record.Shape.get(), id);
        if (isNewLayout) {
            _out.Put(RecordType::ClassWithMembersAndTypes, id);
            _out.PutLayout(*record.Shape);
        } else {
            _out.Put(RecordType::ClassWithId, id, first->second);
        }
        PutValues(record.Values);
    }

    void PutList(Id id, const RecordGraph::List& list) {
        const auto length = static_cast<std::int32_t>(list.Values.size());
        if (list.Item.Base == Kind::Record) {
            _out.Put(RecordType::BinaryArray, id, BinaryArrayType::Single, ArrayRank, length, BinaryType::Class);
        } else {
            _out.Put(list.Item.Base == Kind::Text ? RecordType::ArraySingleString : RecordType::ArraySinglePrimitive,
                     id, length);
        }
        // For a list of records this adds the class name and library, for numbers the kind, for
        // texts nothing.
        _out.PutTypeDetails(list.Item);
        PutValues(list.Values);
    }

    void PutValues(const std::vector<RecordGraph::Value>& values) {
        for (const RecordGraph::Value& value : values) std::visit([this](auto held) { PutValue(held); }, value);
    }

    void PutValue(auto number) { _out.Put(number); }
    // Chosen over the template above because a plain function wins when both fit exactly; the same
    // holds for `Id` below.
    void PutValue(DateTime date) { _out.Put(TicksOf(date)); }

    // Throws `std::out_of_range` for an id without a node. A text should be referred to from one
    // place only: a second reference would write its id again, which the decoder refuses as
    // repeated.
    void PutValue(Id id) {
        const auto* text = std::get_if<std::string>(&_graph.Nodes.at(id));
        _out.Put(text != nullptr ? RecordType::BinaryObjectString : RecordType::MemberReference, id);
        if (text != nullptr) _out.PutText(*text);
    }

    const RecordGraph& _graph;
    std::int32_t _libraryId;
    std::map<const RecordGraph::Layout*, Id> _firstWithLayout;
    FormatWriter _out;
};

}  // namespace

std::string EncodeGraph(const RecordGraph& graph) { return GraphEncoder(graph).Encode(); }

}  // namespace tarvelo::engine
