#pragma once
// What the four manager templates share: the record list in text order, the column names, and
// the reading and writing of the binary and text forms. Each template adds its own index.
#include "game/config/BinaryReaderTabFile.h"
#include "game/config/BinaryWriterTabFile.h"
#include "game/config/IConfigManager.h"
#include "game/config/TabFile.h"
#include "game/config/TxtWriterTabFile.h"
#include "game/core/OVDebug.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

template <typename TManager, typename TItem> class CCfgMgrBase : public IConfigManager
{
  public:
    using ItemPtr = std::shared_ptr<TItem>;
    using ItemList = std::vector<ItemPtr>;

    // All records in text order; callers iterate this list.
    ItemList list;
    // The column names of the last loaded table.
    std::vector<std::string> title;

    std::any GetList() override { return list; }
    void SetList(const std::any& data) override
    {
        const ItemList* items = std::any_cast<ItemList>(&data);
        list = items ? *items : ItemList{};
    }

    bool InitBinary(const std::string& filePath) override
    {
        if (!BeginLoad())
        {
            return false;
        }
        if (!ConfigFiles::Exists(filePath))
        {
            return false;
        }
        std::string bytes;
        if (!ConfigFiles::Read(filePath, bytes))
        {
            Com::Orvane::Core::OVDebug::ErrorFormat("[ERROR] Failed to open file {0}", filePath);
            return true;
        }
        return ReadBinary(bytes, filePath);
    }

    bool InitBinaryBytes(std::string_view bytes, const std::string& name) override
    {
        if (!BeginLoad())
        {
            return false;
        }
        return ReadBinary(bytes, name);
    }

    bool ToBinary(std::string& out) const override
    {
        // The header holds the record count + 1 in 16 bits and the column count in 8 bits.
        if (list.size() > 65534 || title.size() > 255)
        {
            Com::Orvane::Core::OVDebug::ErrorFormat("[ERROR] Failed to write TabManager:{0}, {1} records and "
                                                    "{2} columns do not fit the binary form",
                                                    TManager::ClassName, list.size(), title.size());
            return false;
        }
        out.clear();
        BinaryWriterTabFile writer(&out);
        writer.Write_ushort(static_cast<uint16_t>(list.size() + 1));
        writer.Write_byte(static_cast<uint8_t>(title.size()));
        for (const auto& name : title)
        {
            writer.Write_string(name);
        }
        for (const auto& item : list)
        {
            item->WriteItem(writer);
        }
        return true;
    }

    void WriteBinary(const std::string& filePath) override
    {
        std::string bytes;
        if (!ToBinary(bytes))
        {
            return;
        }
        if (!ConfigFiles::Write(filePath, bytes))
        {
            Com::Orvane::Core::OVDebug::ErrorFormat("[ERROR] Failed to open file {0}", filePath);
        }
    }

    std::string ToText() const override
    {
        // The title line names the record's own columns: the lines below hold its fields in that
        // order, whatever order the loaded text had.
        std::string text;
        const auto columns = TItem::RecordColumns();
        for (size_t i = 0; i < columns.size(); ++i)
        {
            text += (i ? "\t" : "") + columns[i].name;
        }
        text += "\r\n";
        TxtWriterTabFile writer;
        for (const auto& item : list)
        {
            std::string line = item->WriteItem(writer);
            if (!line.empty())
            {
                line.pop_back();
            }
            text += line + "\r\n";
        }
        return text;
    }

    void WriteTxt(const std::string& filePath) override
    {
        if (!ConfigFiles::Write(filePath, ToText()))
        {
            Com::Orvane::Core::OVDebug::ErrorFormat("[ERROR] Failed to open file {0}", filePath);
        }
    }

    std::string ManagerName() const override { return TManager::ClassName; }
    size_t RecordCount() const override { return list.size(); }
    const std::vector<std::string>& Columns() const override { return title; }
    std::vector<TabColumn> RecordColumns() const override { return TItem::RecordColumns(); }

    // Defined in TabRecordJson.h, which the table catalogue includes where it makes the managers.
    nlohmann::json ToJson() const override;

    bool SameRecords(const IConfigManager& other) const override
    {
        const auto* same = dynamic_cast<const CCfgMgrBase*>(&other);
        if (!same || same->list.size() != list.size())
        {
            return false;
        }
        for (size_t i = 0; i < list.size(); ++i)
        {
            if (!(*list[i] == *same->list[i]))
            {
                return false;
            }
        }
        return true;
    }

    std::unique_ptr<IConfigManager> NewEmpty() const override { return std::make_unique<TManager>(); }

  protected:
    // The already-inited test and the clearing that start both loads; false when already loaded.
    bool BeginLoad()
    {
        if (HasRecords())
        {
            Com::Orvane::Core::OVDebug::ErrorFormat("[ERROR] Failed to init TabManager:{0}, already inited",
                                                    TManager::ClassName);
            return false;
        }
        ClearIndex();
        list.clear();
        title.clear();
        return true;
    }

    virtual bool HasRecords() const = 0;
    virtual void ClearIndex() = 0;
    // Indexes one record read from the binary form; false drops it.
    virtual bool AddBinaryRecord(const ItemPtr& item) = 0;

  private:
    bool ReadBinary(std::string_view bytes, const std::string& name)
    {
        BinaryReaderTabFile reader(bytes);
        int count = reader.Read_ushort() - 1;
        int columns = reader.Read_byte();
        for (int i = 0; i < columns && !reader.Failed(); ++i)
        {
            title.push_back(reader.Read_string());
        }
        for (int i = 0; i < count && !reader.Failed(); ++i)
        {
            auto item = std::make_shared<TItem>();
            item->ReadItem(reader);
            if (reader.Failed())
            {
                break;
            }
            if (AddBinaryRecord(item))
            {
                list.push_back(item);
            }
        }
        if (reader.Failed())
        {
            // A cut or damaged file gives no table rather than part of one.
            Com::Orvane::Core::OVDebug::ErrorFormat(
                "[ERROR] Failed to init TabManager:{0}, binary form {1} is truncated or corrupt",
                TManager::ClassName, name);
            ClearIndex();
            list.clear();
            title.clear();
            return false;
        }
        return true;
    }
};
