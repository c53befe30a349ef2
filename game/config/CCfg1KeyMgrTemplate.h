/*
 * Loads table records and indexes them by a key that must be unique. The text, binary and
 * ready-made list paths each test the key before inserting, log a repeat and go on with the next
 * record. Records are shared between the base's list, which keeps load order, and the map, which
 * is sorted by key. Lookups return plain pointers that stay owned by the table.
 */
#pragma once
// A table indexed by one key (the record's GetKey1), ascending; the first record of a key wins.
// Every table of the game uses this manager.
#include "game/config/CCfgMgrBase.h"

#include <map>

template <typename TManager, typename TKey, typename TItem>
class CCfg1KeyMgrTemplate : public CCfgMgrBase<TManager, TItem>
{
  public:
    using Base = CCfgMgrBase<TManager, TItem>;
    using typename Base::ItemPtr;

    const std::map<TKey, ItemPtr>& ItemTable() const { return m_ItemTable; }

    bool Init(std::optional<std::string_view> text, const std::string& name) override
    {
        using Com::Orvane::Core::OVDebug;
        if (!this->BeginLoad())
        {
            return false;
        }
        TabFile tab(name, text.value_or(std::string_view{}));
        this->title = tab.GetTitle();
        while (tab.Next())
        {
            auto item = std::make_shared<TItem>();
            // A bad line costs that line alone; the load goes on and still returns true, so the
            // log is where a dropped line shows.
            if (!item->ReadItem(tab))
            {
                OVDebug::ErrorFormat("[ERROR] Failed to init TabManager:{0} , read line error, line:{1} ",
                                     TManager::ClassName, tab.CurrentLine());
                continue;
            }
            TKey key = item->GetKey1();
            // A repeat is left out of the list as well as the index, so the two hold the same
            // records: keys 3, 1, 3 give the list 3, 1 and the index 1, 3.
            if (m_ItemTable.count(key))
            {
                OVDebug::ErrorFormat("[ERROR] Failed to init TabManager:{0}, multi key:{1}, line:{2}",
                                     TManager::ClassName, key, tab.CurrentLine());
                continue;
            }
            m_ItemTable.emplace(key, item);
            this->list.push_back(item);
        }
        return true;
    }

    // Builds the index for a list put in by SetList. Unlike in Init, a repeated key stays in the
    // list and is missing from the index alone.
    bool Analyze() override
    {
        for (const auto& item : this->list)
        {
            TKey key = item->GetKey1();
            if (m_ItemTable.count(key))
            {
                Com::Orvane::Core::OVDebug::ErrorFormat(
                    "[ERROR] Failed to init TabManager:{0}, multi key:{1}, line:{2}", TManager::ClassName,
                    key, "XXX");
                continue;
            }
            m_ItemTable.emplace(key, item);
        }
        return true;
    }

    // The record of that key, or nullptr.
    virtual const TItem* GetConfig(const TKey& key) const
    {
        auto it = m_ItemTable.find(key);
        return it == m_ItemTable.end() ? nullptr : it->second.get();
    }
    // Asks the index directly, while operator[] goes through GetConfig; a manager that overrides
    // GetConfig has to keep this answer in step.
    virtual bool Has(const TKey& key) const { return m_ItemTable.count(key) != 0; }
    const TItem* operator[](const TKey& key) const { return GetConfig(key); }

  protected:
    // The index decides whether the table counts as loaded. After SetList without Analyze it is
    // still empty, so a load would go ahead and clear that list.
    bool HasRecords() const override { return !m_ItemTable.empty(); }
    void ClearIndex() override { m_ItemTable.clear(); }
    bool AddBinaryRecord(const ItemPtr& item) override
    {
        TKey key = item->GetKey1();
        if (m_ItemTable.count(key))
        {
            Com::Orvane::Core::OVDebug::ErrorFormat("[ERROR] Failed to init TabManager:{0}, multi key:{1}",
                                                    TManager::ClassName, key);
            // False keeps the record out of the base's list too, as in the text load.
            return false;
        }
        m_ItemTable.emplace(key, item);
        return true;
    }

    std::map<TKey, ItemPtr> m_ItemTable;
};
