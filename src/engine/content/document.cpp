/*
 * Parses a YAML file and converts it at once into a tree of `DataNode`, so that later readers need
 * no YAML library. Faults in the syntax, the nesting or the keys leave as a `ContentError` with
 * path and line.
 */
#include "engine/content/document.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

namespace tarvelo::engine {
namespace {

// An alias can make a node contain itself.
constexpr int MaxDepth = 100;

DataNode Convert(const YAML::Node& source, const std::string& path, int depth) {
    DataNode node;
    // Points at the document's own `_path`, so the nodes are valid only as long as that `Document`
    // lives.
    node.Path = &path;
    node.Line = std::max(source.Mark().line, 0) + 1;
    if (depth > MaxDepth) throw ContentError(path, node.Line, "nested too deeply");

    if (source.IsScalar()) {
        node.Type = DataNode::Kind::Text;
        node.Text = source.Scalar();
    } else if (source.IsSequence()) {
        node.Type = DataNode::Kind::List;
        for (const auto& item : source) node.Items.push_back(Convert(item, path, depth + 1));
    } else if (source.IsMap()) {
        node.Type = DataNode::Kind::Map;
        for (const auto& entry : source) {
            DataNode member = Convert(entry.second, path, depth + 1);
            member.Key = entry.first.Scalar();
            // The key's line, as a value may start further down.
            member.Line = entry.first.Mark().line + 1;
            if (std::ranges::find(node.Items, member.Key, &DataNode::Key) != node.Items.end()) {
                throw ContentError(path, member.Line, fmt::format("\"{}\" is given twice", member.Key));
            }
            node.Items.push_back(std::move(member));
        }
    }
    return node;
}

}  // namespace

ContentError::ContentError(const std::string& path, int line, const std::string& message)
    : std::runtime_error(fmt::format("{}.yaml:{}: {}", path, line, message)) {}

Document::Document(std::string path, const std::filesystem::path& file) : _path(std::move(path)) {
    try {
        _root = Convert(YAML::LoadFile(file.string()), _path, 0);
    } catch (const YAML::Exception& failure) {
        throw ContentError(_path, std::max(failure.mark.line, 0) + 1, failure.msg);
    }
}

}  // namespace tarvelo::engine
