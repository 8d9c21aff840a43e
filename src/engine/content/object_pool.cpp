/*
 * Reuses copies of a template instead of creating and destroying one each time. Copies wait in
 * `Idle` and move to `Out` when `Take` hands them over; `Release` switches them off and moves them
 * back. The stocks are kept by template path, so pools of the same template share one.
 */
#include "engine/content/object_pool.h"

#include "engine/content/fields.h"

namespace tarvelo::engine {
namespace {

/// Without the copies that have been destroyed meanwhile.
PoolStore::Stock& StockOf(const std::string& path) {
    PoolStore::Stock& stock = Pools().Stocks[path];
    std::erase(stock.Idle, nullptr);
    std::erase(stock.Out, nullptr);
    return stock;
}

Ref<GameObject> Shelf() {
    Ref<GameObject>& shelf = Pools().Shelf;
    if (!shelf) {
        shelf = CreateObject("Pools");
        shelf->SetActive(false);
    }
    return shelf;
}

}  // namespace

void Pooled::Describe(Fields& fields) {
    fields.Optional("warm", _warm);
    fields.Optional("limit", _limit);
}

void Pooled::Release() {
    if (_source.empty()) return;

    // Emptying `_source` marks the copy as idle, so a second `Release` returns above without
    // listing it twice.
    PoolStore::Stock& stock = Pools().Stocks[std::exchange(_source, {})];
    std::erase(stock.Out, Ref(this));
    Object().SetActive(false);
    stock.Idle.emplace_back(this);
}

void ObjectPool::Warm() const {
    const Ref<Pooled> tuning = Tuning();
    // Copies in use count too: with `_warm` at 5, one idle and two out, two more are made.
    PoolStore::Stock& stock = StockOf(_original.Path());
    while (tuning && std::ssize(stock.Idle) + std::ssize(stock.Out) < tuning->_warm) stock.Idle.push_back(MakeCopy());
}

Ref<GameObject> ObjectPool::Take(Vec2 position, float angle, Ref<GameObject> parent) const {
    const Ref<Pooled> tuning = Tuning();
    PoolStore::Stock& stock = StockOf(_original.Path());
    // The front of `Out` is the copy taken longest ago; at a limit of 3 with three out, it is
    // released for reuse. A limit of 0 means none.
    if (tuning && tuning->_limit > 0 && std::ssize(stock.Out) >= tuning->_limit) stock.Out.front()->Release();

    if (stock.Idle.empty()) stock.Idle.push_back(MakeCopy());
    const Ref<Pooled> copy = stock.Idle.front();
    stock.Idle.pop_front();
    stock.Out.push_back(copy);
    copy->_source = _original.Path();

    GameObject& object = copy->Object();
    object.SetParent(parent, Keep::LocalPose);
    object.SetLocalScale(_original.Prototype().LocalScale());
    // Comes after `SetParent`, which keeps the local pose and so could still move the object in
    // the world.
    object.SetWorldPose(position, angle);
    object.SetActive(true);
    return object;
}

void ObjectPool::Release(Ref<GameObject> object) {
    if (!object) return;
    // A template's own `Pooled` is also on the copies that no pool has made.
    const Ref<Pooled> pooled = object->GetComponent<Pooled>();
    if (pooled && pooled->_isFromPool) {
        pooled->Release();
    } else {
        Destroy(object);
    }
}

Ref<Pooled> ObjectPool::MakeCopy() const {
    const Ref<GameObject> copy = Instantiate(_original, Shelf());
    copy->SetActive(false);
    const Ref<Pooled> pooled = Tuning() ? copy->GetComponent<Pooled>() : copy->AddComponent<Pooled>();
    // Not a described field, so copies made elsewhere lack it and `ObjectPool::Release` destroys
    // them.
    pooled->_isFromPool = true;
    return pooled;
}

Ref<Pooled> ObjectPool::Tuning() const { return _original.Prototype().GetComponent<Pooled>(); }

void ReadValue(const Value& value, ObjectPool& result) { result = ObjectPool(value.As<Template<>>()); }

}  // namespace tarvelo::engine
