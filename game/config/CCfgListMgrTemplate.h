#pragma once
// A table kept as its record list only: every record is kept, duplicates included.
#include "game/config/CCfgMgrBase.h"

template <typename TManager, typename TItem> class CCfgListMgrTemplate : public CCfgMgrBase<TManager, TItem>
{
  public:
    using Base = CCfgMgrBase<TManager, TItem>;
    using typename Base::ItemList;
    using typename Base::ItemPtr;

    // The list is the index.
    const ItemList& ItemTable() const { return this->list; }

    bool Init(std::optional<std::string_view> text, const std::string& name) override
    {
        using Com::Orvane::Core::OVDebug;
        if (!this->list.empty())
        {
            OVDebug::ErrorFormat("[ERROR] Failed to init TabManager:{0}, already inited",
                                 TManager::ClassName);
            return false;
        }
        // Unlike the keyed managers, the column names of an earlier load are kept and added to.
        TabFile tab(name, text.value_or(std::string_view{}));
        for (const auto& column : tab.GetTitle())
        {
            this->title.push_back(column);
        }
        while (tab.Next())
        {
            auto item = std::make_shared<TItem>();
            if (!item->ReadItem(tab))
            {
                OVDebug::ErrorFormat("[ERROR] Failed to init TabManager:{0}, read line error, line:{1}",
                                     TManager::ClassName, tab.CurrentLine());
                continue;
            }
            this->list.push_back(item);
        }
        return true;
    }

    bool Analyze() override { return true; }

  protected:
    bool HasRecords() const override { return !this->list.empty(); }
    void ClearIndex() override {}
    bool AddBinaryRecord(const ItemPtr&) override { return true; }
};
