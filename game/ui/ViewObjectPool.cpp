/*
 * Keeps one usage record per view id in a vector searched from front to back. Call opens a record
 * or creates it, Dispose marks it closed, and Update ages the closed records and then drops some.
 * A dropped record loses its call count, so the next Call starts again at 1.
 */
#include "game/ui/ViewObjectPool.h"

#include <algorithm>

namespace Com::Orvane::Core {

void ViewObjectPool::Call(const std::string& id)
{
    for (auto& [key, p] : _viewPool)
    {
        if (key == id)
        {
            p.isOpen = true;
            ++p.callCount;
            p.disposeTime = 0.0f;
            return;
        }
    }
    _viewPool.push_back({id, ViewProperty{true, 1, 0.0f}});
}

void ViewObjectPool::Dispose(const std::string& id)
{
    for (auto& [key, p] : _viewPool)
    {
        if (key == id)
        {
            p.isOpen = false;
        }
    }
}

void ViewObjectPool::Release(const std::string& id)
{
    _viewPool.erase(
        std::remove_if(_viewPool.begin(), _viewPool.end(), [&id](const auto& e) { return e.first == id; }),
        _viewPool.end());
}

const ViewProperty* ViewObjectPool::Find(const std::string& id) const
{
    for (const auto& [key, p] : _viewPool)
    {
        if (key == id)
        {
            return &p;
        }
    }
    return nullptr;
}

void ViewObjectPool::Update(float dt)
{
    int open = 0;
    for (auto& [key, p] : _viewPool)
    {
        if (!p.isOpen)
        {
            p.disposeTime += dt;
        }
        else
        {
            ++open;
        }
    }
    // With enough views open, all closed records go at once; below that, one Update drops at most
    // one.
    if (open >= _preferSize)
    {
        _viewPool.erase(std::remove_if(_viewPool.begin(), _viewPool.end(),
                                       [](const auto& e) { return !e.second.isOpen; }),
                        _viewPool.end());
        return;
    }
    std::string victim;
    for (const auto& [key, p] : _viewPool)
    {
        if (!p.isOpen && p.disposeTime > _disposeTime)
        {
            victim = key;
            break;
        }
    }
    if (victim.empty())
    {
        int least = 10000;
        for (const auto& [key, p] : _viewPool)
        {
            // Used when no record has expired. The strict `<` keeps the oldest on a tie: with
            // closed records A (3 calls), B (1) and C (1), B is dropped.
            if (!p.isOpen && p.callCount < least)
            {
                least = p.callCount;
                victim = key;
            }
        }
    }
    if (!victim.empty())
    {
        Release(victim);
    }
}

} // namespace Com::Orvane::Core
