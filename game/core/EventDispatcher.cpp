/*
 * Keeps the listeners of each key in listenerDict and passes calls from the bus on to the
 * dispatchers registered with it. A call through EventBus reaches the current world's
 * EventBusDispatcher, which forwards it to its dispatchers in registration order, beginning with
 * the EventDispatcher its constructor adds. Adding, removing and dispatching go through CheckKey,
 * which makes sure the key has an entry; HasListener only looks.
 */
#include "game/core/EventDispatcher.h"

#include "engine/core/World.h"

#include <algorithm>

namespace Com::Orvane::Core {

std::string EventDispatcher::CheckKey(const std::string& className, const EventType& type)
{
    std::string key = CheckKeyText(className, type);
    // try_emplace leaves the list of an existing key untouched.
    listenerDict.try_emplace(key);
    return key;
}

void EventDispatcher::AddListener(const std::string& className, const EventType& type,
                                  AnyEventFunction listener)
{
    auto& list = listenerDict[CheckKey(className, type)];
    // Taking out an equal listener before the push_back is what moves it to the end: after A, B
    // and A again, the list is B, A.
    list.erase(std::remove(list.begin(), list.end(), listener), list.end());
    list.push_back(std::move(listener));
}

void EventDispatcher::RemoveListener(const std::string& className, const EventType& type,
                                     const AnyEventFunction& listener)
{
    auto& list = listenerDict[CheckKey(className, type)];
    for (auto it = list.rbegin(); it != list.rend(); ++it)
    {
        if (*it == listener)
        {
            // A reverse iterator's base() is one past the element it stands for, so the base of
            // the next one is the forward iterator that erase needs.
            list.erase(std::next(it).base());
            return;
        }
    }
}

bool EventDispatcher::Dispatch(Event& e)
{
    auto& list = listenerDict[CheckKey(e.ClassFullName(), e.Type())];
    // Listeners of destroyed owners leave the list here, when their key is next dispatched, and
    // not at the moment the owner dies.
    list.erase(std::remove_if(list.begin(), list.end(), [](const AnyEventFunction& l) { return l.IsDead(); }),
               list.end());
    if (list.empty())
    {
        return true;
    }
    // Changes made by listeners during this dispatch apply from the next one.
    auto snapshot = list;
    // Looping over the live vector would break as soon as a listener subscribed to the same key,
    // because push_back can reallocate it.
    for (const auto& listener : snapshot)
    {
        listener(e);
    }
    return true;
}

bool EventDispatcher::HasListener(const std::string& className, const EventType& type)
{
    // find is used instead of CheckKey so that a mere question does not add an empty entry, which
    // KeyCount would count.
    auto it = listenerDict.find(CheckKeyText(className, type));
    if (it == listenerDict.end())
    {
        return false;
    }
    // Dead listeners stay in the list until the next dispatch, so a list that is not empty is no
    // proof of a live one.
    return std::any_of(it->second.begin(), it->second.end(),
                       [](const AnyEventFunction& l) { return !l.IsDead(); });
}

EventBusDispatcher::EventBusDispatcher()
{
    _dispatchers.push_back(std::make_shared<EventDispatcher>());
}

void EventBusDispatcher::RegisterEventDispatcher(std::shared_ptr<IEventDispatcher> dispatcher)
{
    _dispatchers.push_back(std::move(dispatcher));
}

void EventBusDispatcher::AddListener(const std::string& className, const EventType& type,
                                     AnyEventFunction listener)
{
    for (size_t i = 0; i < _dispatchers.size(); ++i)
    {
        _dispatchers[i]->AddListener(className, type, listener);
    }
}

void EventBusDispatcher::RemoveListener(const std::string& className, const EventType& type,
                                        const AnyEventFunction& listener)
{
    for (size_t i = 0; i < _dispatchers.size(); ++i)
    {
        _dispatchers[i]->RemoveListener(className, type, listener);
    }
}

bool EventBusDispatcher::Dispatch(Event& e)
{
    bool result = true;
    // The length is read on every pass: a dispatcher added during the dispatch is called too.
    for (size_t i = 0; i < _dispatchers.size(); ++i)
    {
        // This copy of the shared_ptr keeps the dispatcher alive if a listener unregisters it in
        // the middle of its own Dispatch.
        auto keep = _dispatchers[i];
        // Dispatch stands to the left of && so that it still runs after an earlier dispatcher has
        // returned false.
        result = keep->Dispatch(e) && result;
    }
    return result;
}

bool EventBusDispatcher::HasListener(const std::string& className, const EventType& type)
{
    bool result = true;
    for (size_t i = 0; i < _dispatchers.size(); ++i)
    {
        result = _dispatchers[i]->HasListener(className, type) && result;
    }
    return result;
}

EventBusDispatcher& EventBus::Bus()
{
    // The world is asked on each call and no static reference is kept, so the bus follows a change
    // of the current world.
    return engine::World::Current().Get<EventBusDispatcher>();
}
IEventDispatcher& EventBus::GetDispatcher()
{
    return Bus();
}
void EventBus::RegisterEventDispatcher(std::shared_ptr<IEventDispatcher> dispatcher)
{
    Bus().RegisterEventDispatcher(std::move(dispatcher));
}

} // namespace Com::Orvane::Core
