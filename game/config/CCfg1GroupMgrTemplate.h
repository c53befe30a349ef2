/*
 * Loads table records and gathers those with equal keys into one list per key. Text, binary and
 * ready-made lists come in by separate paths, and each ends by appending the record to the group
 * of its GetKey1. The base's list and the groups share the same record objects, so a change to a
 * record shows in both. BeginLoad refuses a second load while the index holds records.
 */
#pragma once
// A table grouped by one key: each key holds its records in text order.
#include "game/config/CCfgMgrBase.h"

#include <map>

template <typename TManager, typename TKey1, typename TItem>
class CCfg1GroupMgrTemplate : public CCfgMgrBase<TManager, TItem>
{
  public:
    using Base = CCfgMgrBase<TManager, TItem>;
    using typename Base::ItemList;
    using typename Base::ItemPtr;

    const std::map<TKey1, ItemList>& ItemTable() const { return m_ItemTable; }

    bool Init(std::optional<std::string_view> text, const std::string& name) override
    {
        using Com::Orvane::Core::OVDebug;
        if (!this->BeginLoad())
        {
            return false;
        }
        // Absent text is read as empty text: the load succeeds with no records.
        TabFile tab(name, text.value_or(std::string_view{}));
        this->title = tab.GetTitle();
        while (tab.Next())
        {
            auto item = std::make_shared<TItem>();
            if (!item->ReadItem(tab))
            {
                // A group table stops at the first unreadable line and keeps what it read.
                OVDebug::ErrorFormat("[ERROR] Failed to init TabManager:{0}, read line error, line:{1}",
                                     TManager::ClassName, tab.CurrentLine());
                return false;
            }
            // The first record of a key creates its group; later ones are appended, so repeated
            // keys are no error here.
            m_ItemTable[item->GetKey1()].push_back(item);
            this->list.push_back(item);
        }
        return true;
    }

    // Builds the groups after SetList, which replaces the list alone. Nothing is cleared first, so
    // the index must be empty or the records are added a second time.
    bool Analyze() override
    {
        for (const auto& item : this->list)
        {
            m_ItemTable[item->GetKey1()].push_back(item);
        }
        return true;
    }

    // The records of that key, or nullptr.
    const ItemList* GetGroup(const TKey1& key1) const
    {
        // A lookup with find leaves no empty group behind for an unknown key.
        auto it = m_ItemTable.find(key1);
        return it == m_ItemTable.end() ? nullptr : &it->second;
    }
    const ItemList* operator[](const TKey1& key1) const { return GetGroup(key1); }

  protected:
    bool HasRecords() const override { return !m_ItemTable.empty(); }
    void ClearIndex() override { m_ItemTable.clear(); }
    bool AddBinaryRecord(const ItemPtr& item) override
    {
        m_ItemTable[item->GetKey1()].push_back(item);
        return true;
    }

    std::map<TKey1, ItemList> m_ItemTable;
};
