#pragma once

#include <memory>

namespace tarvelo::engine {

class RecordMembers;

/// A record inside another. It is never empty, and a copy of the outer record shares it.
template <class Record>
class Nested {
public:
    Nested() : _record(std::make_shared<Record>()) {}
    explicit Nested(Record record) : _record(std::make_shared<Record>(std::move(record))) {}

    // Without moves, which would leave one empty.
    Nested(const Nested&) = default;
    Nested& operator=(const Nested&) = default;

    Record& operator*() const { return *_record; }
    Record* operator->() const { return _record.get(); }
    bool operator==(const Nested&) const = default;

    /// Whether another `Nested` holds the same record.
    bool IsShared() const { return _record.use_count() > 1; }

    /// A shallow copy: the records nested in it stay shared.
    Record Clone() const { return *_record; }

private:
    std::shared_ptr<Record> _record;
};

}  // namespace tarvelo::engine
