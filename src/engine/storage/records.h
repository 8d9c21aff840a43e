#pragma once

#include <any>
#include <set>
#include <typeindex>
#include <unordered_map>

#include "engine/core/names.h"
#include "engine/storage/format_writer.h"
#include "engine/storage/nested.h"
#include "engine/storage/record_graph.h"

namespace tarvelo::engine {

class RecordEncoder;
class RecordReader;
class RecordWriter;

namespace detail {

/// One address for each record type, by which its layout is found without naming the type.
template <class Record>
inline constexpr char RecordKey = 0;

}  // namespace detail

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
        // A record lists the same members each time: room for them is made at once.
        static std::size_t count = 0;
        RecordMembers members(typeid(Record), &detail::RecordKey<Record>);
        members._members.reserve(count);
        record.ListMembers(members);
        count = members._members.size();
        return members;
    }

private:
    friend class RecordEncoder;
    friend class RecordReader;
    friend class RecordWriter;

    struct Member {
        std::string_view Name;
        void* Target;
        RecordGraph::Type (*Type)();
        RecordGraph::Value (*Write)(RecordWriter& writer, const void* target);
        void (*Read)(RecordReader& reader, const RecordGraph::Value& value, void* target);
        void (*Encode)(RecordEncoder& encoder, const void* target);
        // Of a record or list that the value refers to, which is written later; or none.
        void (*Emit)(RecordEncoder& encoder, const void* target, std::size_t spot);
        std::uint8_t RawSize;  // of a value that is written as it lies in memory, or 0
    };

    RecordMembers(const std::type_info& type, const void* key, std::vector<Member> storage = {})
        : _type(&type), _key(key), _members(std::move(storage)) {}

    const std::type_info* _type;
    const void* _key;  // the type's `RecordKey`
    std::vector<Member> _members;
};

namespace detail {

template <class T>
concept StoredList = !std::same_as<T, std::string> && requires(T list) {
    list.insert(list.end(), *list.begin());
};

template <class T>
concept ListsMembers = requires(T record, RecordMembers& members) {
    record.ListMembers(members);
};

template <class T>
inline constexpr bool IsNested = false;

template <class Record>
inline constexpr bool IsNested<Nested<Record>> = true;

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

/// Writes a record, and all that it refers to, straight to the bytes that `EncodeGraph` gives for its graph, numbered
/// and ordered alike, without building the graph. Kept from one call to the next, it learns each record type's layout
/// once and keeps its buffers, so that writing allocates almost nothing.
class RecordEncoder {
public:
    RecordEncoder();
    ~RecordEncoder();
    RecordEncoder(RecordEncoder&&) noexcept;
    RecordEncoder& operator=(RecordEncoder&&) noexcept;

    /// The bytes stay valid until the next call.
    std::string_view BytesOf(const RecordMembers& root);

    /// The same for a record itself: its type's members are listed once, and then written as its plan lays them out.
    template <detail::ListsMembers Record>
    std::string_view BytesOf(Record& root) {
        static const Plan& plan = PlanOf(RecordMembers::Of(root), &root, sizeof root);
        return BytesOf(plan, &root);
    }

    template <class T>
    void Encode(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            _out.Put(static_cast<std::int32_t>(value));
        } else {
            _out.Put(value);
        }
    }

    void Encode(DateTime date) { _out.Put(format::TicksOf(date)); }
    void Encode(const std::string& text);

    template <class Record>
    void Encode(const Nested<Record>& record) {
        Refer(&record, &EmitNested<Nested<Record>>);
    }

    template <detail::StoredList List>
    void Encode(const List& items) {
        Refer(&items, &EmitList<List>);
    }

private:
    friend class RecordMembers;

    using Id = std::int32_t;

    /// Numbers what a value refers to, fills in its number at `spot`, and writes it.
    using Emitter = void (*)(RecordEncoder& encoder, const void* target, std::size_t spot);

    /// A text, record or list that a value refers to. It is numbered, and written, once all that comes before it in
    /// the graph's numbering has been.
    struct Later {
        const void* Target = nullptr;
        Emitter Emit = nullptr;  // none for a text, already written
        std::size_t Spot = 0;    // of its number
    };

    template <class T>
    static constexpr Emitter EmitterOf() {
        if constexpr (detail::IsNested<T>) {
            return &EmitNested<T>;
        } else if constexpr (detail::StoredList<T>) {
            return &EmitList<T>;
        } else {
            return nullptr;
        }
    }

    /// How to write one record type: its layout, and where in a record each member lies. Learnt from the type's first
    /// listing, since a record lists the same members of its own each time.
    struct Plan {
        struct Step {
            std::ptrdiff_t Offset;
            void (*Encode)(RecordEncoder& encoder, const void* target);
            Emitter Emit;  // of a record or list referred to, which is then referred to without a call
            std::uint8_t RawSize;
        };

        format::FormatWriter Layout;  // from the type's name to its library
        std::vector<Step> Steps;
        std::size_t Index = 0;  // among all types planned
    };

    /// A slot of the table of records written in this call, by address; a slot of an earlier call is free.
    struct Written {
        const void* Record = nullptr;
        Id Number = 0;
        std::int64_t Call = -1;
    };

    template <class NestedRecord>
    static void EmitNested(RecordEncoder& encoder, const void* target, std::size_t spot) {
        const auto& nested = *static_cast<const NestedRecord*>(target);
        auto& record = *nested;
        // A record referred to twice is written once.
        if (nested.IsShared() && encoder.IsWrittenAlready(&record, spot)) return;
        const Id id = encoder.Number(spot);
        static const Plan& plan = PlanOf(RecordMembers::Of(record), &record, sizeof record);
        encoder.EmitRecord(id, plan, &record);
    }

    template <class List>
    static void EmitList(RecordEncoder& encoder, const void* target, std::size_t spot) {
        const auto& items = *static_cast<const List*>(target);
        const std::size_t mark = encoder._laterCount;
        encoder.PutListStart(encoder.Number(spot), ItemTypeOf<List>(), static_cast<std::int32_t>(items.size()));
        encoder._valuesStart = mark;
        for (const auto& item : items) encoder.Encode(item);
        if (encoder._laterCount > mark) encoder.EmitLater(mark);
    }

    template <class List>
    static const RecordGraph::Type& ItemTypeOf() {
        static const RecordGraph::Type type = detail::StoredTypeOf<typename List::value_type>();
        return type;
    }

    /// The plan of the members' type; with a record, also where its members lie in it.
    static Plan& PlanOf(const RecordMembers& members, const void* record = nullptr, std::size_t size = 0);

    /// Room for the number of what a value refers to, which is written later.
    void Refer(const void* target, Emitter emit) {
        AddLater({target, emit, _out.PutSpace(format::RecordType::MemberReference)});
    }

    Id Number(std::size_t spot) {
        const Id id = ++_idCount;
        _out.PutAt(spot, id);
        return id;
    }

    /// Whether the record was written in this call already, so that `spot` now refers to it; if not, it is noted as
    /// written under the next number.
    bool IsWrittenAlready(const void* record, std::size_t spot);

    void AddLater(Later later) {
        if (_laterCount == _later.size()) GrowLater();
        _later[_laterCount++] = later;
    }

    std::string_view BytesOf(const Plan& plan, const void* root);
    Id Begin();
    std::string_view End();
    void GrowLater();
    void EmitLater(std::size_t mark);
    void EmitRecord(Id id, const Plan& plan, const void* record);
    void PutRecordStart(Id id, const Plan& plan);
    void PutListStart(Id id, const RecordGraph::Type& item, std::int32_t length);

    format::FormatWriter _out;
    std::vector<Later> _later;  // the first `_laterCount`; the rest is room kept, so that adding one costs no call
    std::size_t _laterCount = 0;
    Written& WrittenSlot(const void* record);

    std::vector<Written> _written;  // open addressing, at most half full
    std::size_t _writtenCount = 0;
    std::vector<std::pair<std::int64_t, Id>> _firstOfType;  // by plan: the call and the record it was written in full
    Id _idCount = 0;
    std::size_t _valuesStart = 0;  // where in `_later` the values being written began
    std::int64_t _calls = 0;
};

template <class T>
void RecordMembers::Add(std::string_view name, T& value) {
    const auto write = [](RecordWriter& writer, const void* target) {
        return writer.Write(*static_cast<const T*>(target));
    };
    const auto read = [](RecordReader& reader, const RecordGraph::Value& stored, void* target) {
        reader.Read(stored, *static_cast<T*>(target));
    };
    const auto encode = [](RecordEncoder& encoder, const void* target) {
        encoder.Encode(*static_cast<const T*>(target));
    };
    constexpr bool isRaw = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> ||
                           (std::is_enum_v<T> && sizeof(T) == sizeof(std::int32_t));
    constexpr auto rawSize = static_cast<std::uint8_t>(isRaw ? sizeof(T) : 0);
    _members.push_back(
        {name, &value, &detail::StoredTypeOf<T>, write, read, encode, RecordEncoder::EmitterOf<T>(), rawSize});
}

}  // namespace tarvelo::engine
