#pragma once
// Listeners with identity. A listener made by Listen(object, &Class::Method) is identified by the
// pair (object, method): adding it twice keeps one, and removing it needs no stored token. When the
// object is an engine::Object, the listener remembers its liveness and is skipped (and dropped)
// once the object is destroyed, so a forgotten subscription never touches freed memory.
#include "engine/core/Object.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

struct ListenerIdentity
{
    const void* object = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};
    unsigned methodSize = 0;
    // Free callables have no identity of their own: each gets a unique serial.
    unsigned long long serial = 0;

    bool operator==(const ListenerIdentity& o) const
    {
        return object == o.object && serial == o.serial && methodSize == o.methodSize &&
               std::memcmp(method, o.method, methodSize) == 0;
    }
};

unsigned long long NextListenerSerial();

template <typename... Args> class Listener
{
  public:
    Listener() = default;

    // A free callable: unique identity, never considered dead.
    template <typename F, typename = std::enable_if_t<std::is_invocable_v<F&, Args...> &&
                                                      !std::is_same_v<std::decay_t<F>, Listener>>>
    Listener(F&& f) : m_call(std::forward<F>(f))
    {
        m_id.serial = NextListenerSerial();
    }

    template <typename C, typename M> static Listener Make(C* object, M method)
    {
        static_assert(sizeof(M) <= sizeof(ListenerIdentity::method), "member pointer too large");
        Listener l;
        l.m_call = [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
        l.m_id.object = object;
        std::memcpy(l.m_id.method, &method, sizeof(M));
        l.m_id.methodSize = sizeof(M);
        if constexpr (std::is_base_of_v<Object, C>)
        {
            l.m_owner = static_cast<const Object*>(object)->Token();
            l.m_hasOwner = true;
        }
        return l;
    }

    // Identity given by the caller: an owner object and a tag (for lambdas that must be removable).
    template <typename F> static Listener Tagged(const void* object, const void* tag, F&& f)
    {
        Listener l;
        l.m_call = std::forward<F>(f);
        l.m_id.object = object;
        std::memcpy(l.m_id.method, &tag, sizeof(tag));
        l.m_id.methodSize = sizeof(tag);
        return l;
    }

    Listener& OwnedBy(const Object* owner)
    {
        m_owner = owner->Token();
        m_hasOwner = true;
        return *this;
    }

    // The same identity and owner around another call signature (events erase their class this way).
    template <typename... B, typename F> Listener<B...> Adapt(F&& call) const
    {
        Listener<B...> l;
        l.m_call = std::forward<F>(call);
        l.m_id = m_id;
        l.m_owner = m_owner;
        l.m_hasOwner = m_hasOwner;
        return l;
    }
    const std::function<void(Args...)>& Call() const { return m_call; }

    bool IsDead() const
    {
        if (!m_hasOwner)
        {
            return false;
        }
        auto alive = m_owner.lock();
        return !alive || *alive == nullptr;
    }
    bool IsEmpty() const { return !m_call; }
    const ListenerIdentity& Identity() const { return m_id; }
    bool operator==(const Listener& other) const { return m_id == other.m_id; }

    void operator()(Args... args) const
    {
        if (m_call && !IsDead())
        {
            m_call(std::forward<Args>(args)...);
        }
    }

  private:
    template <typename...> friend class Listener;
    std::function<void(Args...)> m_call;
    ListenerIdentity m_id;
    std::weak_ptr<Object*> m_owner;
    bool m_hasOwner = false;
};

// Listen(this, &View::Handler) for a handler taking Args...
template <typename C, typename R, typename... Args>
Listener<Args...> Listen(C* object, R (C::*method)(Args...))
{
    return Listener<Args...>::Make(object, method);
}

// A multicast callback: invocation order is subscription order; adding an existing listener
// keeps a single entry; listeners may add or remove others while it runs (taking effect next time).
template <typename... Args> class Delegate
{
  public:
    using ListenerType = Listener<Args...>;

    void Add(ListenerType listener)
    {
        if (listener.IsEmpty() || Contains(listener))
        {
            return;
        }
        m_listeners.push_back(std::move(listener));
    }
    void Remove(const ListenerType& listener)
    {
        auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
        if (it != m_listeners.end())
        {
            m_listeners.erase(it);
        }
    }
    bool Contains(const ListenerType& listener) const
    {
        return std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end();
    }
    void Clear() { m_listeners.clear(); }
    size_t Count() const { return m_listeners.size(); }
    bool IsEmpty() const { return m_listeners.empty(); }

    void operator+=(ListenerType l) { Add(std::move(l)); }
    void operator-=(const ListenerType& l) { Remove(l); }

    void Invoke(Args... args)
    {
        PruneDead();
        auto snapshot = m_listeners;
        for (const auto& l : snapshot)
        {
            l(args...);
        }
    }
    void operator()(Args... args) { Invoke(args...); }

  private:
    void PruneDead()
    {
        m_listeners.erase(std::remove_if(m_listeners.begin(), m_listeners.end(),
                                         [](const ListenerType& l) { return l.IsDead(); }),
                          m_listeners.end());
    }

    std::vector<ListenerType> m_listeners;
};

} // namespace engine
