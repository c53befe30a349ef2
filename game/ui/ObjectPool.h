#pragma once
// A stack of idle elements with optional hand-out and give-back callbacks. The caller fills it
// before taking from it.
#include "game/core/OVDebug.h"

#include <cassert>
#include <functional>
#include <vector>

namespace Com::Orvane::Core {

template <typename T> class ObjectPool
{
  public:
    ObjectPool(std::function<void(T&)> actionOnGet = {}, std::function<void(T&)> actionOnRelease = {})
        : m_actionOnGet(std::move(actionOnGet)), m_actionOnRelease(std::move(actionOnRelease))
    {
    }

    int countAll = 0;
    int countActive() const { return countAll - countInactive(); }
    int countInactive() const { return static_cast<int>(m_stack.size()); }

    // Taking from an empty pool is the caller's error: it answers a default element.
    T Get()
    {
        assert(!m_stack.empty() && "ObjectPool::Get on an empty pool");
        if (m_stack.empty())
        {
            return T{};
        }
        T e = std::move(m_stack.back());
        m_stack.pop_back();
        if (m_actionOnGet)
        {
            m_actionOnGet(e);
        }
        return e;
    }

    void Release(T e)
    {
        if (!m_stack.empty() && m_stack.back() == e)
        {
            OVDebug::Error("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (m_actionOnRelease)
        {
            m_actionOnRelease(e);
        }
        // An element the pool never handed out joins its total.
        if (countActive() <= 0)
        {
            ++countAll;
        }
        m_stack.push_back(std::move(e));
    }

  private:
    std::vector<T> m_stack;
    std::function<void(T&)> m_actionOnGet;
    std::function<void(T&)> m_actionOnRelease;
};

} // namespace Com::Orvane::Core
