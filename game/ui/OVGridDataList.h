#pragma once
// The ordered data of a grid. Add and Remove announce themselves on the bus; the other list
// operations do not (the grid is told to rebuild by its owner).
#include "game/ui/GridLayoutEvent.h"

#include <functional>
#include <vector>

namespace Com::Orvane::Core {

class OVGridLayout;

class OVGridDataList
{
  public:
    OVGridLayout* m_owner = nullptr;
    std::vector<GridItem> mListData;

    void Add(const GridItem& item);
    void Remove(const GridItem& item);
    GridItem Get(int index) const;
    void Set(int index, const GridItem& item);
    int Count() const { return static_cast<int>(mListData.size()); }
    void SetList(std::vector<GridItem> list) { mListData = std::move(list); }
    bool Contains(const GridItem& item) const { return IndexOf(item) >= 0; }
    int IndexOf(const GridItem& item) const;
    void RemoveAt(int index);
    void Clear() { mListData.clear(); }
    void Insert(int index, const GridItem& item);
    void Sort(const std::function<bool(const GridItem&, const GridItem&)>& less);
    GridItem Find(const std::function<bool(const GridItem&)>& match) const;
    bool Exists(const std::function<bool(const GridItem&)>& match) const;
    void Move(int index, int toIndex);
    void Front(const GridItem& item) { Front(IndexOf(item)); }
    void Front(int index);
    void Back(const GridItem& item) { Back(IndexOf(item)); }
    void Back(int index);
    void Replace(const GridItem& oldItem, const GridItem& item) { Replace(IndexOf(oldItem), item); }
    void Replace(int index, const GridItem& item);
    void Swap(const GridItem& a, const GridItem& b) { Swap(IndexOf(a), IndexOf(b)); }
    void Swap(int a, int b);

  private:
    // Besides plain range errors this turns away the -1 that IndexOf returns.
    bool Valid(int i) const { return i >= 0 && i < Count(); }
};

} // namespace Com::Orvane::Core
