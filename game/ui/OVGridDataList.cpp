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
        mListDatas.push_back(item);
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
        mListDatas.erase(mListDatas.begin() + index);
    }
    EventBus::GetDispatcher().DispatchEvent(GridLayoutEvent(GridLayoutEvent::DELETE, index, item));
}

GridItem OVGridDataList::Get(int index) const
{
    return Valid(index) ? mListDatas[static_cast<size_t>(index)] : nullptr;
}

void OVGridDataList::Set(int index, const GridItem& item)
{
    if (Valid(index))
    {
        mListDatas[static_cast<size_t>(index)] = item;
    }
}

int OVGridDataList::IndexOf(const GridItem& item) const
{
    auto it = std::find(mListDatas.begin(), mListDatas.end(), item);
    return it == mListDatas.end() ? -1 : static_cast<int>(it - mListDatas.begin());
}

void OVGridDataList::RemoveAt(int index)
{
    // An index at the end names no element: nothing to remove.
    if (Valid(index))
    {
        mListDatas.erase(mListDatas.begin() + index);
    }
}

void OVGridDataList::Insert(int index, const GridItem& item)
{
    if (item && index >= 0 && index <= Count())
    {
        mListDatas.insert(mListDatas.begin() + index, item);
    }
}

void OVGridDataList::Sort(const std::function<bool(const GridItem&, const GridItem&)>& less)
{
    if (less)
    {
        std::stable_sort(mListDatas.begin(), mListDatas.end(), less);
    }
}

GridItem OVGridDataList::Find(const std::function<bool(const GridItem&)>& match) const
{
    if (!match)
    {
        return nullptr;
    }
    auto it = std::find_if(mListDatas.begin(), mListDatas.end(), match);
    return it == mListDatas.end() ? nullptr : *it;
}

bool OVGridDataList::Exists(const std::function<bool(const GridItem&)>& match) const
{
    return match && std::any_of(mListDatas.begin(), mListDatas.end(), match);
}

void OVGridDataList::Move(int index, int toIndex)
{
    if (!Valid(index) || !Valid(toIndex) || index == toIndex)
    {
        return;
    }
    GridItem item = mListDatas[static_cast<size_t>(index)];
    mListDatas.erase(mListDatas.begin() + index);
    mListDatas.insert(mListDatas.begin() + toIndex, item);
}

void OVGridDataList::Front(int index)
{
    if (index > 0)
    {
        Move(index, 0);
    }
}

void OVGridDataList::Back(int index)
{
    Move(index, Count() - 1);
}

void OVGridDataList::Replace(int index, const GridItem& item)
{
    if (Valid(index))
    {
        mListDatas[static_cast<size_t>(index)] = item;
    }
}

void OVGridDataList::Swap(int a, int b)
{
    if (Valid(a) && Valid(b) && a != b)
    {
        std::swap(mListDatas[static_cast<size_t>(a)], mListDatas[static_cast<size_t>(b)]);
    }
}

} // namespace Com::Orvane::Core
