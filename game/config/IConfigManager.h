#pragma once
// What every table manager offers the catalogue: load from text or the binary form, write both
// forms, re-index a list given from elsewhere. The tool-facing part (name, record count, JSON,
// comparison, a fresh manager of the same kind) lets the export and validation work on any table.
#include "game/config/TabColumn.h"

#include <nlohmann/json_fwd.hpp>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IConfigManager
{
  public:
    virtual ~IConfigManager() = default;
    virtual bool InitBinary(const std::string& filePath) = 0;
    // A null text is a missing text; the catalogue always passes one (empty when missing).
    virtual bool Init(std::optional<std::string_view> text, const std::string& name) = 0;
    virtual void WriteBinary(const std::string& filePath) = 0;
    virtual void WriteTxt(const std::string& filePath) = 0;
    virtual bool Analyze() = 0;
    virtual void SetList(const std::any& data) = 0;
    virtual std::any GetList() = 0;

    // Loads the binary form from memory; false (with a log line) on a truncated or corrupt form.
    virtual bool InitBinaryBytes(std::string_view bytes, const std::string& name) = 0;
    // The binary form of the whole table; false (nothing written) when it does not fit the format.
    virtual bool ToBinary(std::string& out) const = 0;
    virtual std::string ToText() const = 0;
    virtual std::string ManagerName() const = 0;
    virtual size_t RecordCount() const = 0;
    virtual const std::vector<std::string>& Columns() const = 0;
    // The columns the record reads, in its own order (the binary and text field order).
    virtual std::vector<TabColumn> RecordColumns() const = 0;
    virtual nlohmann::json ToJson() const = 0;
    virtual bool SameRecords(const IConfigManager& other) const = 0;
    virtual std::unique_ptr<IConfigManager> NewEmpty() const = 0;
};

// File access shared by the managers; false when the file cannot be read or written.
namespace ConfigFiles {
bool Exists(const std::string& path);
bool Read(const std::string& path, std::string& out);
bool Write(const std::string& path, std::string_view bytes);
} // namespace ConfigFiles
