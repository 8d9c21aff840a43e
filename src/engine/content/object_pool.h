#pragma once

#include <deque>
#include <string>
#include <unordered_map>

#include "engine/content/template.h"

namespace tarvelo::engine {

/// Marks a copy that came from a pool. A template needs one only to tune its pool.
class Pooled : public Component {
public:
    void Describe(Fields& fields) override;

    /// Switches the object off and keeps it for another time. Harmless for one that is not out.
    void Release();

private:
    friend class ObjectPool;

    int _warm = 0;   // copies that `Warm` makes ahead
    int _limit = 0;  // above 0: with so many out, the oldest is taken back to be the next

    bool _isFromPool = false;
    std::string _source;  // the template's path, while the copy is out
};

/// Hands out copies of a template and recycles them. In content: the template's path.
/// All pools of one template share its copies, and those end with the scene like any object.
class ObjectPool {
public:
    ObjectPool() = default;
    explicit ObjectPool(Template<> original) : _original(std::move(original)) {}

    void Warm() const;

    /// An active copy at that world pose, with the template's scale. A recycled one gets `OnEnable` again,
    /// and must reset the rest of itself there.
    Ref<GameObject> Take(Vec2 position, float angle = 0, Ref<GameObject> parent = nullptr) const;

    /// Gives a copy back to whichever pool it came from; any other object is destroyed.
    static void Release(Ref<GameObject> object);

    explicit operator bool() const { return static_cast<bool>(_original); }

private:
    Ref<Pooled> MakeCopy() const;
    Ref<Pooled> Tuning() const;

    Template<> _original;
};

void ReadValue(const Value& value, ObjectPool& result);

/// The copies of every pooled template, each list from the oldest.
struct PoolStore {
    struct Stock {
        std::deque<Ref<Pooled>> Idle;
        std::deque<Ref<Pooled>> Out;
    };

    std::unordered_map<std::string, Stock> Stocks;
    Ref<GameObject> Shelf;  // inactive, so that a new copy comes to life only when it is taken
};

PoolStore& Pools();

}  // namespace tarvelo::engine
