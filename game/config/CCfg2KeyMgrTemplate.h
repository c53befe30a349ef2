/*
 * Loads table records and indexes them in two levels, a map of groups by the first key with a map
 * of records by the second key in each. The text, binary and ready-made list paths test the pair
 * before inserting, so a repeat is logged and skipped. The base's list shares the record objects
 * and keeps load order. Callers can fetch one record or a whole group; both pointers belong to the
 * table and end with its index.
 */
#pragma once
// A table indexed by a pair of keys (GetKey1, then GetKey2); the first record of a pair wins.
#include "game/config/CCfgMgrBase.h"

#include <map>

template <typename TManager, typename TKey1, typename TKey2, typename TItem>
class CCfg2KeyMgrTemplate : public CCfgMgrBase<TManager, TItem>
{
  public:
    using Base = CCfgMgrBase<TManager, TItem>;
    using typename Base::ItemPtr;
    using Group = std::map<TKey2, ItemPtr>;

    const std::map<TKey1, Group>& ItemTable() const { return m_ItemTable; }

    bool Init(std::optional<std::string_view> text, const std::string& name) override
    {
        using Com::Orvane::Core::OVDebug;
        if (!this->BeginLoad())
        {
            return false;
        }
        // Absent text is an error here, while empty text loads as a table with no records. The
        // test comes after BeginLoad, so the list and the column names are already cleared when it
        // fails.
        if (!text)
        {
            OVDebug::ErrorFormat("[ERROR] Failed to init TabManager:{0}, text is null", TManager::ClassName);
            return false;
        }
        TabFile tab(name, *text);
        this->title = tab.GetTitle();
        while (tab.Next())
        {
            auto item = std::make_shared<TItem>();
            if (!item->ReadItem(tab))
            {
                OVDebug::ErrorFormat("[ERROR] Failed to init TabManager:{0}, read line error, line:{1}",
                                     TManager::ClassName, tab.CurrentLine());
                // An unreadable line ends the load, but the records before it stay in the list and
                // the index; if there are some, BeginLoad refuses another load.
                return false;
            }
            TKey1 key1 = item->GetKey1();
            TKey2 key2 = item->GetKey2();
            // The pair has to repeat, not one key: of (1,1), (1,2), (1,1) the third is dropped and
            // group 1 holds two records.
            if (Has(key1, key2))
            {
                OVDebug::ErrorFormat(
                    "[ERROR] Failed to init TabManager:{0}, multi key1:{1}, key2:{2}, line:{3}",
                    TManager::ClassName, key1, key2, tab.CurrentLine());
                continue;
            }
            // The group is created here, after the pair has passed the test, so a group in the
            // index is never empty.
            m_ItemTable[key1].emplace(key2, item);
            this->list.push_back(item);
        }
        return true;
    }

    // Indexes the list that SetList put in. A repeated pair stays in that list, but lookups find
    // the first one.
    bool Analyze() override
    {
        for (const auto& item : this->list)
        {
            TKey1 key1 = item->GetKey1();
            TKey2 key2 = item->GetKey2();
            if (Has(key1, key2))
            {
                Com::Orvane::Core::OVDebug::ErrorFormat(
                    "[ERROR] Failed to init TabManager:{0}, multi key1:{1}, key2:{2}, line:{3}",
                    TManager::ClassName, key1, key2, "XXX");
                continue;
            }
            m_ItemTable[key1].emplace(key2, item);
        }
        return true;
    }

    const TItem* GetConfig(const TKey1& key1, const TKey2& key2) const
    {
        // A missing first key and a missing second key both end in nullptr, so a caller cannot
        // tell which was absent.
        const Group* group = GetGroup(key1);
        if (!group)
        {
            return nullptr;
        }
        auto it = group->find(key2);
        return it == group->end() ? nullptr : it->second.get();
    }
    const Group* GetGroup(const TKey1& key1) const
    {
        auto it = m_ItemTable.find(key1);
        return it == m_ItemTable.end() ? nullptr : &it->second;
    }
    bool Has(const TKey1& key1, const TKey2& key2) const { return GetConfig(key1, key2) != nullptr; }
    // One key in square brackets gives the group; two keys in round brackets give the record. Both
    // can be nullptr, so test the group before searching it.
    const Group* operator[](const TKey1& key1) const { return GetGroup(key1); }
    const TItem* operator()(const TKey1& key1, const TKey2& key2) const { return GetConfig(key1, key2); }

  protected:
    // Looking at the outer map is enough, because a group is made together with its first record.
    bool HasRecords() const override { return !m_ItemTable.empty(); }
    void ClearIndex() override { m_ItemTable.clear(); }
    bool AddBinaryRecord(const ItemPtr& item) override
    {
        TKey1 key1 = item->GetKey1();
        TKey2 key2 = item->GetKey2();
        if (Has(key1, key2))
        {
            Com::Orvane::Core::OVDebug::ErrorFormat(
                "[ERROR] Failed to init TabManager:{0}, multi key1:{1}, key2:{2}", TManager::ClassName, key1,
                key2);
            // The base then leaves the record out of its list and reads on; a repeated pair does
            // not fail the binary load.
            return false;
        }
        m_ItemTable[key1].emplace(key2, item);
        return true;
    }

    std::map<TKey1, Group> m_ItemTable;
};
