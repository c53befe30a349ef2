/*
 * Holds view pools by name and forwards each call or dispose notice to the pool it names; a notice
 * for an unknown name is dropped silently. The constructor makes the default pool, so its notices
 * find a receiver from the start.
 */
#include "game/ui/ObjectPoolManage.h"

#include "engine/core/World.h"

namespace Com::Orvane::Core {

ObjectPoolManage::ObjectPoolManage()
{
    CreateViewObjectPool("ViewObjectPool", DefaultPreferSize, DefaultDisposeTime);
}

ObjectPoolManage& ObjectPoolManage::Instance()
{
    return engine::World::Current().Get<ObjectPoolManage>();
}

// Reusing a name destroys the pool it held, so pointers and references from earlier calls for that
// name dangle.
ViewObjectPool& ObjectPoolManage::CreateViewObjectPool(const std::string& name, int size, float disposeTime)
{
    auto& slot = _viewObjectPool[name];
    slot = std::make_unique<ViewObjectPool>(size, disposeTime);
    return *slot;
}

ViewObjectPool* ObjectPoolManage::GetViewObjectPool(const std::string& name)
{
    auto it = _viewObjectPool.find(name);
    return it == _viewObjectPool.end() ? nullptr : it->second.get();
}

void ObjectPoolManage::ViewCall(const std::string& pool, const std::string& id)
{
    if (auto* p = GetViewObjectPool(pool))
    {
        p->Call(id);
    }
}

void ObjectPoolManage::ViewDispose(const std::string& pool, const std::string& id)
{
    if (auto* p = GetViewObjectPool(pool))
    {
        p->Dispose(id);
    }
}

} // namespace Com::Orvane::Core
