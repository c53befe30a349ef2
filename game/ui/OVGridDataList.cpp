#include "game/ui/OVGridDataList.h"

#include "game/core/EventDispatcher.h"

#include <algorithm>

namespace Com::Orvane::Core {

void OVGridDataList::Add(const GridItem& item)
{
    if (!item)
    {
        return;
    }
    if (!Contains(item))
    {
        mListData.push_back(item);
    }
    EventBus::GetDispatcher().DispatchEvent(GridLayoutEvent(GridLayoutEvent::ADD, item));
}

void OVGridDataList::Remove(const GridItem& item)
{
    if (!item)
    {
        return;
    }
    int index = IndexOf(item);
    if (index >= 0)
    {
        mListData.erase(mListData.begin() + index);
    }
    EventBus::GetDispatcher().DispatchEvent(GridLayoutEvent(GridLayoutEvent::DELETE, index, item));
}

GridItem OVGridDataList::Get(int index) const
{
    return Valid(index) ? mListData[static_cast<size_t>(index)] : nullptr;
}

void OVGridDataList::Set(int index, const GridItem& item)
{
    if (Valid(index))
    {
        mListData[static_cast<size_t>(index)] = item;
    }
}

int OVGridDataList::IndexOf(const GridItem& item) const
{
    auto it = std::find(mListData.begin(), mListData.end(), item);
    return it == mListData.end() ? -1 : static_cast<int>(it - mListData.begin());
}

void OVGridDataList::RemoveAt(int index)
{
    // An index at the end names no element: nothing to remove.
    if (Valid(index))
    {
        mListData.erase(mListData.begin() + index);
    }
}

void OVGridDataList::Insert(int index, const GridItem& item)
{
    if (item && index >= 0 && index <= Count())
    {
        mListData.insert(mListData.begin() + index, item);
    }
}

void OVGridDataList::Sort(const std::function<bool(const GridItem&, const GridItem&)>& less)
{
    if (less)
    {
        std::stable_sort(mListData.begin(), mListData.end(), less);
    }
}

GridItem OVGridDataList::Find(const std::function<bool(const GridItem&)>& match) const
{
    if (!match)
    {
        return nullptr;
    }
    auto it = std::find_if(mListData.begin(), mListData.end(), match);
    return it == mListData.end() ? nullptr : *it;
}

bool OVGridDataList::Exists(const std::function<bool(const GridItem&)>& match) const
{
    return match && std::any_of(mListData.begin(), mListData.end(), match);
}

void OVGridDataList::Move(int index, int toIndex)
{
    if (!Valid(index) || !Valid(toIndex) || index == toIndex)
    {
        return;
    }
    GridItem item = mListData[static_cast<size_t>(index)];
    mListData.erase(mListData.begin() + index);
    mListData.insert(mListData.begin() + toIndex, item);
}

void OVGridDataList::Front(int index)
{
    // Index 0 is already in front, and -1 arrives from the overload when the item is unknown.
    if (index > 0)
    {
        Move(index, 0);
    }
}

void OVGridDataList::Back(int index)
{
    // On an empty list the target is -1, which Move rejects.
    Move(index, Count() - 1);
}

void OVGridDataList::Replace(int index, const GridItem& item)
{
    if (Valid(index))
    {
        mListData[static_cast<size_t>(index)] = item;
    }
}

void OVGridDataList::Swap(int a, int b)
{
    if (Valid(a) && Valid(b) && a != b)
    {
        std::swap(mListData[static_cast<size_t>(a)], mListData[static_cast<size_t>(b)]);
    }
}

} // namespace Com::Orvane::Core
