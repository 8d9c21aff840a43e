/*
 * Writes records straight from memory into the stream format, without building a `RecordGraph`.
 * `Begin` starts a stream, the root's values follow, and whatever is put off waits in `_later`
 * until `EmitLater` emits or numbers it; `End` closes the stream and fills in the library's
 * number. What a type needs is worked out once, in `PlanOf`, and reused. The buffers are kept
 * between calls, and `_calls` marks which of their entries belong to the present one.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/storage/records.h"

namespace tarvelo::engine {

using namespace format;
using Kind = RecordGraph::Kind;

RecordEncoder::RecordEncoder() = default;
RecordEncoder::~RecordEncoder() = default;
RecordEncoder::RecordEncoder(RecordEncoder&&) noexcept = default;
RecordEncoder& RecordEncoder::operator=(RecordEncoder&&) noexcept = default;

// Reads each member through its own `Target`, so it does not need the plan's `Steps`. The returned
// view looks into `_out`, and the next call overwrites it.
std::string_view RecordEncoder::BytesOf(const RecordMembers& root) {
    const Id rootId = Begin();
    PutRecordStart(rootId, PlanOf(root));
    _valuesStart = 0;
    for (const RecordMembers::Member& member : root._members) member.Encode(*this, member.Target);
    EmitLater(0);
    return End();
}

std::string_view RecordEncoder::BytesOf(const Plan& plan, const void* root) {
    EmitRecord(Begin(), plan, root);
    return End();
}

RecordEncoder::Id RecordEncoder::Begin() {
    // Makes the entries of `_written` and `_firstOfType` from earlier calls stale at once, so
    // neither table has to be cleared.
    ++_calls;
    _out.Clear();
    _laterCount = 0;
    _writtenCount = 0;
    _idCount = 0;

    const Id rootId = ++_idCount;
    _out.Put(RecordType::SerializedStreamHeader, rootId, NoHeaders, MajorVersion, MinorVersion);
    _out.Put(RecordType::BinaryLibrary);
    _out.PutLibrary();
    _out.PutText(LibraryName);
    return rootId;
}

std::string_view RecordEncoder::End() {
    _out.Put(RecordType::MessageEnd);
    // One above the last id given out: after ids 1 to 5 the library is 6.
    _out.SetLibrary(_idCount + 1);
    return _out.Bytes();
}

void RecordEncoder::Encode(const std::string& text) {
    // Before anything else that the record or list refers to, a text is simply next in the numbering.
    if (_laterCount == _valuesStart) {
        _out.Put(RecordType::BinaryObjectString, ++_idCount);
    } else {
        // Something is already waiting and gets its number first, so this text leaves room for its
        // own. Its bytes still go out in place.
        AddLater({.Spot = _out.PutSpace(RecordType::BinaryObjectString)});
    }
    _out.PutText(text);
}

void RecordEncoder::EmitLater(std::size_t mark) {
    // What each emitted record refers to is added behind it and emitted before the next, as the graph numbers it.
    for (std::size_t next = mark; next < _laterCount; ++next) {
        // A copy, not a reference: `Emit` may add to `_later`, and `GrowLater` then moves the
        // entries.
        const Later later = _later[next];
        if (later.Emit != nullptr) {
            later.Emit(*this, later.Target, later.Spot);
        } else {
            Number(later.Spot);
        }
    }
    // Gives the places back to the caller. With entries 0 and 1 waiting, emitting 0 may add 2 to 4
    // behind a mark of 2; they are emitted, the count returns to 2, and the outer loop goes on
    // with 1.
    _laterCount = mark;
}

void RecordEncoder::GrowLater() {
    constexpr std::size_t FirstRoom = 64;
    _later.resize(std::max(FirstRoom, 2 * _later.size()));
}

// Looks a record up by its address. If this call has met it, its number is filled in at `spot`. If
// not, it is entered under the number after `_idCount`, so the caller must give it that id before
// numbering anything else.
bool RecordEncoder::IsWrittenAlready(const void* record, std::size_t spot) {
    Written& slot = WrittenSlot(record);
    if (slot.Call == _calls) {
        _out.PutAt(spot, slot.Number);
        return true;
    }
    slot = {record, _idCount + 1, _calls};
    ++_writtenCount;
    return false;
}

// Gives the record's slot, or the free slot where it belongs. A slot stamped by an earlier call
// counts as free.
RecordEncoder::Written& RecordEncoder::WrittenSlot(const void* record) {
    constexpr std::size_t FirstSlots = 256;
    // At most half the slots are in use, so the search below always meets a free one. The 129th
    // record makes 256 slots into 512, and entries are placed anew because their index depends on
    // the size.
    if (2 * (_writtenCount + 1) > _written.size()) {
        std::vector<Written> old =
            std::exchange(_written, std::vector<Written>(std::max(FirstSlots, 2 * _written.size())));
        for (const Written& kept : old) {
            if (kept.Call == _calls) WrittenSlot(kept.Record) = kept;
        }
    }
    // Records lie at least 16 bytes apart; Fibonacci hashing spreads what is left over the table.
    constexpr std::uint64_t Spread = 0x9E3779B97F4A7C15;
    // Works as a remainder because the size is a power of two: 256, then doubled.
    const std::size_t mask = _written.size() - 1;
    std::size_t index = ((reinterpret_cast<std::uintptr_t>(record) >> 4) * Spread >> 32) & mask;
    while (_written[index].Call == _calls && _written[index].Record != record) index = (index + 1) & mask;
    return _written[index];
}

void RecordEncoder::EmitRecord(Id id, const Plan& plan, const void* record) {
    const std::size_t mark = _laterCount;
    PutRecordStart(id, plan);
    // Lets `Encode` see whether this record has put anything off yet. Records emitted later
    // overwrite it, but `EmitLater` runs only after all values here are written.
    _valuesStart = mark;
    for (const Plan::Step& step : plan.Steps) {
        const char* target = static_cast<const char*>(record) + step.Offset;
        // Values of four bytes and of one byte are copied as they lie in memory, with no call
        // through the step's functions.
        if (step.RawSize == sizeof(std::int32_t)) {
            std::int32_t raw;
            std::memcpy(&raw, target, sizeof raw);
            _out.Put(raw);
        } else if (step.RawSize == sizeof(bool)) {
            _out.Put(*target);
        } else if (step.Emit != nullptr) {
            Refer(target, step.Emit);
        } else {
            step.Encode(*this, target);
        }
    }
    if (_laterCount > mark) EmitLater(mark);
}

// The first record of a type in a call carries the layout; later ones name that record's id.
// `PutCopy` brings along the library's places, since that number differs from stream to stream.
void RecordEncoder::PutRecordStart(Id id, const Plan& plan) {
    if (plan.Index >= _firstOfType.size()) _firstOfType.resize(plan.Index + 1, {-1, 0});
    auto& [call, first] = _firstOfType[plan.Index];
    if (call != _calls) {
        call = _calls;
        first = id;
        _out.Put(RecordType::ClassWithMembersAndTypes, id);
        _out.PutCopy(plan.Layout);
    } else {
        _out.Put(RecordType::ClassWithId, id, first);
    }
}

// Writes only the head; exactly `length` values have to follow, or the reader loses its place.
void RecordEncoder::PutListStart(Id id, const RecordGraph::Type& item, std::int32_t length) {
    if (item.Base == Kind::Record) {
        _out.Put(RecordType::BinaryArray, id, BinaryArrayType::Single, ArrayRank, length, BinaryType::Class);
    } else {
        _out.Put(item.Base == Kind::Text ? RecordType::ArraySingleString : RecordType::ArraySinglePrimitive, id,
                 length);
    }
    _out.PutTypeDetails(item);
}

RecordEncoder::Plan& RecordEncoder::PlanOf(const RecordMembers& members, const void* record, std::size_t size) {
    // A type's members never change, and naming it takes a demangling: every save would pay for it again.
    static std::unordered_map<const void*, std::unique_ptr<Plan>> plans;  // by `RecordKey`
    std::unique_ptr<Plan>& plan = plans[members._key];
    if (!plan) {
        RecordGraph::Layout layout{ClassName(*members._type), {}};
        for (const RecordMembers::Member& member : members._members) {
            layout.Members.push_back({std::string(member.Name), member.Type()});
        }
        plan = std::make_unique<Plan>();
        plan->Layout.PutLayout(layout);
        // `plans[...]` has already added the entry, so the first plan gets 0. The numbers have no
        // gaps, which lets `_firstOfType` be a plain vector.
        plan->Index = plans.size() - 1;
    }
    // A plan may have been made without a record at hand; its steps are then filled in the first
    // time one is given.
    if (record != nullptr && plan->Steps.empty()) {
        for (const RecordMembers::Member& member : members._members) {
            const std::ptrdiff_t offset = static_cast<const char*>(member.Target) - static_cast<const char*>(record);
            // The offsets found on this object are used on every other of its type, so members
            // must lie inside it: in a record of 24 bytes at 1000, a member at 1008 gives 8, and
            // one at 1024 is refused.
            if (offset < 0 || offset >= std::ptrdiff_t(size))
                throw std::logic_error("a record lists what is not its own");
            plan->Steps.push_back({offset, member.Encode, member.Emit, member.RawSize});
        }
    }
    return *plan;
}

}  // namespace tarvelo::engine
