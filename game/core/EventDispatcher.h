#pragma once
// The synchronous publish/subscribe bus. Listeners subscribe for one event class and one event type
// (key: class full name + ":" + type text); a dispatch calls the key's listeners in order of their
// last subscription, over a snapshot taken when it starts. Listener identity is (object, method):
// subscribing again moves the listener to the end instead of adding a second entry. A listener
// whose owner object has been destroyed is skipped and dropped.
#include "engine/core/Delegate.h"
#include "game/core/Event.h"

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Com::Orvane::Core {

template <typename T> using EventFunction = engine::Listener<T&>;
using AnyEventFunction = engine::Listener<Event&>;

class IEventDispatcher
{
  public:
    virtual ~IEventDispatcher() = default;

    template <typename T> void AddEventListener(const EventType& type, EventFunction<T> listener)
    {
        AddListener(T::FullName, type, Erase<T>(listener));
    }
    template <typename T> void RemoveEventListener(const EventType& type, EventFunction<T> listener)
    {
        RemoveListener(T::FullName, type, Erase<T>(listener));
    }
    template <typename T> bool DispatchEvent(T&& e)
    {
        static_assert(std::is_base_of_v<Event, std::decay_t<T>>, "dispatch an event");
        return Dispatch(e);
    }
    template <typename T> bool HasEventListener(const EventType& type)
    {
        return HasListener(T::FullName, type);
    }

    virtual void AddListener(const std::string& className, const EventType& type,
                             AnyEventFunction listener) = 0;
    virtual void RemoveListener(const std::string& className, const EventType& type,
                                const AnyEventFunction& listener) = 0;
    virtual bool Dispatch(Event& e) = 0;
    virtual bool HasListener(const std::string& className, const EventType& type) = 0;

  private:
    template <typename T> static AnyEventFunction Erase(const EventFunction<T>& listener)
    {
        auto call = listener.Call();
        return listener.template Adapt<Event&>([call](Event& e) { call(static_cast<T&>(e)); });
    }
};

class EventDispatcher : public IEventDispatcher
{
  public:
    static std::string CheckKeyText(const std::string& className, const EventType& type)
    {
        return className + ":" + type.ToString();
    }
    // The key for (class, type), adding an empty entry when there is none.
    std::string CheckKey(const std::string& className, const EventType& type);

    void AddListener(const std::string& className, const EventType& type, AnyEventFunction listener) override;
    void RemoveListener(const std::string& className, const EventType& type,
                        const AnyEventFunction& listener) override;
    bool Dispatch(Event& e) override;
    bool HasListener(const std::string& className, const EventType& type) override;

  private:
    std::map<std::string, std::vector<AnyEventFunction>> listenerDict;
};

class EventBusDispatcher : public IEventDispatcher
{
  public:
    EventBusDispatcher();

    void RegisterEventDispatcher(std::shared_ptr<IEventDispatcher> dispatcher);
    template <typename T> void RemoveEventDispatcher()
    {
        for (auto it = _dispatchers.begin(); it != _dispatchers.end(); ++it)
        {
            if (dynamic_cast<T*>(it->get()))
            {
                _dispatchers.erase(it);
                return;
            }
        }
    }

    void AddListener(const std::string& className, const EventType& type, AnyEventFunction listener) override;
    void RemoveListener(const std::string& className, const EventType& type,
                        const AnyEventFunction& listener) override;
    bool Dispatch(Event& e) override;
    bool HasListener(const std::string& className, const EventType& type) override;

  private:
    std::vector<std::shared_ptr<IEventDispatcher>> _dispatchers;
};

// The process-wide bus; it lives in the current world.
class EventBus
{
  public:
    static IEventDispatcher& GetDispatcher();
    static void RegisterEventDispatcher(std::shared_ptr<IEventDispatcher> dispatcher);
    template <typename T> static void RemoveEventDispatcher() { Bus().RemoveEventDispatcher<T>(); }

  private:
    static EventBusDispatcher& Bus();
};

} // namespace Com::Orvane::Core
