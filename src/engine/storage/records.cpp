/*
 * Turns a listed record into a graph of numbered nodes, and fills a record back in from such a
 * graph. Writing goes depth first: each member's Write adds the nodes of its texts, lists and
 * nested records through the same writer. Reading follows the record's own member list, and Claim
 * hands out a node at most once. Fill looks for unclaimed records last, since only then is it
 * known what was reached.
 */
#include "engine/storage/records.h"

#include <algorithm>
#include <map>
#include <typeindex>

#include "engine/core/scoped_count.h"

namespace tarvelo::engine {
namespace {

constexpr int MaxDepth = 32;

}  // namespace

RecordGraph RecordWriter::GraphOf(const RecordMembers& root) {
    RecordWriter writer;
    writer._graph.Root = writer.WriteRecord(writer.NextId(), root);
    return std::move(writer._graph);
}

RecordGraph::Id RecordWriter::Add(RecordGraph::Id id, RecordGraph::Node node) {
    _graph.Nodes.emplace(id, std::move(node));
    return id;
}

// The caller takes the id before the members are written, so the root is number 1 although its
// node is added last.
RecordGraph::Id RecordWriter::WriteRecord(RecordGraph::Id id, const RecordMembers& members) {
    RecordGraph::Record record{LayoutOf(members), {}};
    for (const RecordMembers::Member& member : members._members)
        record.Values.push_back(member.Write(*this, member.Target));
    return Add(id, std::move(record));
}

std::shared_ptr<const RecordGraph::Layout> RecordWriter::LayoutOf(const RecordMembers& members) {
    // A type's members never change, and naming it takes a demangling: every save would pay for it again.
    static std::map<std::type_index, std::shared_ptr<const RecordGraph::Layout>> layouts;
    std::shared_ptr<const RecordGraph::Layout>& known = layouts[*members._type];
    if (!known) {
        RecordGraph::Layout layout{ClassName(*members._type), {}};
        for (const RecordMembers::Member& member : members._members) {
            layout.Members.push_back({std::string(member.Name), member.Type()});
        }
        known = std::make_shared<const RecordGraph::Layout>(std::move(layout));
    }
    return known;
}

void RecordReader::Fill(const RecordMembers& root, const RecordGraph& graph) {
    RecordReader reader(graph);
    reader.ReadRecord(graph.Root, root);
    for (const auto& [id, node] : graph.Nodes) {
        // A text or list left unclaimed is let through, as when a stored member is no longer
        // listed; a record left unclaimed is not.
        const bool isStray = std::holds_alternative<RecordGraph::Record>(node) && !reader._claimed.contains(id);
        if (isStray) throw DamagedRecord("a record that nothing knows");
    }
}

const RecordGraph::Node& RecordReader::Claim(const RecordGraph::Value& reference) {
    const auto node = _graph.Nodes.find(Expect<RecordGraph::Id>(reference));
    if (node == _graph.Nodes.end() || !_claimed.insert(node->first).second) throw DamagedRecord("a bad reference");
    return node->second;
}

void RecordReader::ReadRecord(const RecordGraph::Value& reference, const RecordMembers& members) {
    const ScopedCount descending(_depth);
    if (_depth > MaxDepth) throw DamagedRecord("nested too deeply");

    const auto& record = Expect<RecordGraph::Record>(Claim(reference));
    if (record.Shape->Name != ClassName(*members._type)) throw DamagedRecord("a record of another type");

    const std::vector<RecordGraph::Member>& stored = record.Shape->Members;
    for (const RecordMembers::Member& member : members._members) {
        // Matched by name, so the stored order may differ: with b, a stored, the listed a is read
        // from Values[1]. This relies on Values running parallel to the stored members.
        const auto match = std::ranges::find(stored, member.Name, &RecordGraph::Member::Name);
        if (match != stored.end()) member.Read(*this, record.Values[match - stored.begin()], member.Target);
    }
}

}  // namespace tarvelo::engine
