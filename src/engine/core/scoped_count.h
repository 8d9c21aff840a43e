#pragma once

namespace tarvelo::engine {

/// Holds a counter one higher for the length of a scope, however the scope is left.
class ScopedCount {
public:
    explicit ScopedCount(int& count) : _count(count) { ++_count; }
    ScopedCount(const ScopedCount&) = delete;
    ScopedCount& operator=(const ScopedCount&) = delete;
    ~ScopedCount() { --_count; }

private:
    int& _count;
};

}  // namespace tarvelo::engine
