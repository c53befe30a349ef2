#pragma once
// Named view-usage pools. The world's registry creates the pool "ViewObjectPool" itself, so the view
// manager's open and close notifications are kept.
#include "game/ui/ViewObjectPool.h"

#include <map>
#include <memory>
#include <string>

namespace Com::Orvane::Core {

class ObjectPoolManage
{
  public:
    static constexpr int DefaultPreferSize = 8;
    static constexpr float DefaultDisposeTime = 60.0f;

    ObjectPoolManage();
    static ObjectPoolManage& Instance();

    ViewObjectPool& CreateViewObjectPool(const std::string& name, int size, float disposeTime);
    ViewObjectPool* GetViewObjectPool(const std::string& name);
    void ViewCall(const std::string& pool, const std::string& id);
    void ViewDispose(const std::string& pool, const std::string& id);

  private:
    std::map<std::string, std::unique_ptr<ViewObjectPool>> _viewObjectPool;
};

} // namespace Com::Orvane::Core
