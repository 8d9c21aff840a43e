#pragma once

#include <any>
#include <set>
#include <typeindex>

#include "engine/core/names.h"
#include "engine/storage/nested.h"
#include "engine/storage/record_graph.h"

namespace tarvelo::engine {

class RecordReader;
class RecordWriter;

/// The list that a record's `ListMembers` fills in, which serves both writing and reading.
///
/// A member is a bool, an int, a float, a `DateTime`, a string, an enumeration, a `Nested` record, or a vector or a set
/// of them. The names of the members and of the record's class are stored, so renaming either breaks old files.
class RecordMembers {
public:
    template <class T>
    void Add(std::string_view name, T& value);

    template <class Record>
    static RecordMembers Of(Record& record) {
        RecordMembers members(typeid(Record));
        record.ListMembers(members);
        return members;
    }

private:
    friend class RecordReader;
    friend class RecordWriter;

    struct Member {
        std::string_view Name;
        void* Target;
        RecordGraph::Type (*Type)();
        RecordGraph::Value (*Write)(RecordWriter& writer, const void* target);
        void (*Read)(RecordReader& reader, const RecordGraph::Value& value, void* target);
    };

    explicit RecordMembers(const std::type_info& type) : _type(&type) {}

    const std::type_info* _type;
    std::vector<Member> _members;
};

namespace detail {

template <class T>
concept StoredList = !std::same_as<T, std::string> && requires(T list) {
    list.insert(list.end(), *list.begin());
};

template <class T>
RecordGraph::Type StoredTypeOf() {
    using Kind = RecordGraph::Kind;
    if constexpr (StoredList<T>) {
        RecordGraph::Type type = StoredTypeOf<typename T::value_type>();
        type.IsList = true;
        return type;
    } else if constexpr (std::same_as<T, bool>) {
        return {Kind::Bool};
    } else if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
        return {Kind::Int};
    } else if constexpr (std::same_as<T, float>) {
        return {Kind::Float};
    } else if constexpr (std::same_as<T, DateTime>) {
        return {Kind::DateTime};
    } else if constexpr (std::same_as<T, std::string>) {
        return {Kind::Text};
    } else {
        static const std::string name = ClassName(typeid(decltype(*std::declval<T>())));
        return {Kind::Record, name};
    }
}

}  // namespace detail

/// Turns a record, and all that it refers to, into a graph. A record that is shared is written once.
class RecordWriter {
public:
    static RecordGraph GraphOf(const RecordMembers& root);

    template <class T>
    RecordGraph::Value Write(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<std::int32_t>(value);
        } else {
            return value;
        }
    }

    RecordGraph::Value Write(const std::string& text) { return Add(NextId(), text); }

    template <class Record>
    RecordGraph::Value Write(const Nested<Record>& record) {
        const auto known = _written.find(&*record);
        if (known != _written.end()) return known->second;
        return WriteRecord(_written[&*record] = NextId(), RecordMembers::Of(*record));
    }

    template <detail::StoredList List>
    RecordGraph::Value Write(const List& items) {
        const RecordGraph::Id id = NextId();
        RecordGraph::List list{detail::StoredTypeOf<typename List::value_type>(), {}};
        for (const auto& item : items) list.Values.push_back(Write(item));
        return Add(id, std::move(list));
    }

private:
    RecordGraph::Id NextId() { return RecordGraph::Id{++_idCount}; }
    RecordGraph::Id Add(RecordGraph::Id id, RecordGraph::Node node);
    RecordGraph::Id WriteRecord(RecordGraph::Id id, const RecordMembers& members);
    std::shared_ptr<const RecordGraph::Layout> LayoutOf(const RecordMembers& members);

    RecordGraph _graph;
    std::map<const void*, RecordGraph::Id> _written;
    std::int32_t _idCount = 0;
};

/// Fills a record from a graph that cannot be trusted. A member that the graph lacks keeps its value.
/// Only the types that the record itself lists are ever built: anything else throws `DamagedRecord`.
class RecordReader {
public:
    static void Fill(const RecordMembers& root, const RecordGraph& graph);

    template <class T>
    void Read(const RecordGraph::Value& value, T& result) {
        using Stored = std::conditional_t<std::is_enum_v<T>, std::int32_t, T>;
        result = static_cast<T>(Expect<Stored>(value));
    }

    void Read(const RecordGraph::Value& value, std::string& text) { text = Expect<std::string>(Claim(value)); }

    template <class Record>
    void Read(const RecordGraph::Value& value, Nested<Record>& record) {
        const auto [shared, isNew] = _records.emplace(Expect<RecordGraph::Id>(value), record);
        if (isNew) return ReadRecord(value, RecordMembers::Of(*record));

        const auto* first = std::any_cast<Nested<Record>>(&shared->second);
        if (first == nullptr) throw DamagedRecord("one record as two types");
        record = *first;
    }

    template <detail::StoredList List>
    void Read(const RecordGraph::Value& value, List& items) {
        items.clear();
        for (const RecordGraph::Value& stored : Expect<RecordGraph::List>(Claim(value)).Values) {
            typename List::value_type item{};
            Read(stored, item);
            items.insert(items.end(), std::move(item));
        }
    }

private:
    explicit RecordReader(const RecordGraph& graph) : _graph(graph) {}

    template <class T, class Variant>
    static const T& Expect(const Variant& variant) {
        if (!std::holds_alternative<T>(variant)) throw DamagedRecord("a value of the wrong type");
        return std::get<T>(variant);
    }

    /// The node that the value refers to. Each can be had once, so reading is never more work than the graph is large.
    const RecordGraph::Node& Claim(const RecordGraph::Value& reference);
    void ReadRecord(const RecordGraph::Value& reference, const RecordMembers& members);

    const RecordGraph& _graph;
    std::set<RecordGraph::Id> _claimed;
    std::map<RecordGraph::Id, std::any> _records;
    int _depth = 0;
};

template <class T>
void RecordMembers::Add(std::string_view name, T& value) {
    const auto write = [](RecordWriter& writer, const void* target) {
        return writer.Write(*static_cast<const T*>(target));
    };
    const auto read = [](RecordReader& reader, const RecordGraph::Value& stored, void* target) {
        reader.Read(stored, *static_cast<T*>(target));
    };
    _members.push_back({name, &value, &detail::StoredTypeOf<T>, write, read});
}

}  // namespace tarvelo::engine
