#pragma once

#include <string>

#include "engine/core/ref.h"

namespace tarvelo::engine {

/// Designer values that several objects share: a `T` with a `Describe`, read once and kept for the engine's life.
/// In content: the path of a file, or a map written in place. Either may start `from:` another file.
/// Where a `Config` is read or loaded, include content_library.h.
template <class T>
class Config {
public:
    Config() = default;
    explicit Config(const T& values) : _values(&values) {}

    template <class U>
    requires std::convertible_to<const U*, const T*> Config(const Config<U>& other) : _values(other.Get()) {}

    const T* Get() const { return _values; }

    const T* operator->() const {
        if (_values == nullptr) ThrowEmptyRef();
        return _values;
    }
    const T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _values != nullptr; }
    bool operator==(const Config&) const = default;

private:
    const T* _values = nullptr;
};

}  // namespace tarvelo::engine
