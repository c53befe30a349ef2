#pragma once
// Usage statistics of the views: open state, how often each was opened and how long it has been
// closed. It only keeps figures; it never creates or destroys a view.
#include <string>
#include <vector>

namespace Com::Orvane::Core {

struct ViewProperty
{
    bool isOpen = false;
    int callCount = 0;
    float disposeTime = 0.0f;
};

class ViewObjectPool
{
  public:
    ViewObjectPool(int preferSize, float disposeTime) : _preferSize(preferSize), _disposeTime(disposeTime) {}

    void Call(const std::string& id);
    void Dispose(const std::string& id);
    void Update(float dt);
    void Release(const std::string& id);
    const ViewProperty* Find(const std::string& id) const;
    size_t Count() const { return _viewPool.size(); }

  private:
    int _preferSize;
    float _disposeTime;
    // Kept in insertion order: "the first found" on a tie means the oldest entry.
    std::vector<std::pair<std::string, ViewProperty>> _viewPool;
};

} // namespace Com::Orvane::Core
