#pragma once
// A table record described once. Each record lists its columns in a static Fields(): the column
// name and the member, in the record's own column order. From that one list come the reading of a
// row by column name, the binary read and write, the text line, the JSON form, the key (the first
// column) and the column list the validator checks a table's title against.
//
// The list is a constexpr tuple, so every loop over it unrolls into the same straight sequence of
// typed calls a hand-written record would make: no lookup or dispatch per field.
#include "game/config/BinaryReaderTabFile.h"
#include "game/config/BinaryWriterTabFile.h"
#include "game/config/ITabItem.h"
#include "game/config/TabColumn.h"
#include "game/config/TabFile.h"
#include "game/config/TxtWriterTabFile.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

// One column of a record: its name in the title line and the member that holds it.
template <typename TRecord, typename TValue> struct TabField
{
    using Value = TValue;
    static constexpr TabFieldKind kKind = TabFieldKindOf<TValue>();

    std::string_view column;
    TValue TRecord::*member;
};

template <typename TSelf, typename TKey> class TabRecord : public ITabItem, public ITabItemWith1Key<TKey>
{
  public:
    TKey GetKey1() const override
    {
        constexpr auto first = std::get<0>(TSelf::Fields());
        static_assert(std::is_same_v<typename decltype(first)::Value, TKey>,
                      "the key is the record's first column");
        return Self().*first.member;
    }

    bool ReadItem(TabFile& tabFile) override
    {
        ForEachField([&](const auto& field) {
            using Value = typename std::decay_t<decltype(field)>::Value;
            if constexpr (std::is_same_v<Value, std::string>)
            {
                tabFile.GetInto(field.column, Self().*field.member);
            }
            else
            {
                Self().*field.member = tabFile.Get<Value>(field.column);
            }
        });
        return true;
    }

    bool ReadItem(BinaryReaderTabFile& reader) override
    {
        ForEachField([&](const auto& field) {
            auto& value = Self().*field.member;
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, int32_t>)
            {
                value = reader.Read_int();
            }
            else if constexpr (std::is_same_v<Value, uint32_t>)
            {
                value = reader.Read_uint();
            }
            else if constexpr (std::is_same_v<Value, float>)
            {
                value = reader.Read_float();
            }
            else
            {
                reader.Read_string(value);
            }
        });
        return true;
    }

    void WriteItem(BinaryWriterTabFile& writer) const override
    {
        ForEachField([&](const auto& field) {
            const auto& value = Self().*field.member;
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, int32_t>)
            {
                writer.Write_int(value);
            }
            else if constexpr (std::is_same_v<Value, uint32_t>)
            {
                writer.Write_uint(value);
            }
            else if constexpr (std::is_same_v<Value, float>)
            {
                writer.Write_float(value);
            }
            else
            {
                writer.Write_string(value);
            }
        });
    }

    std::string WriteItem(TxtWriterTabFile& writer) const override
    {
        std::string line;
        ForEachField([&](const auto& field) {
            const auto& value = Self().*field.member;
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, int32_t>)
            {
                writer.Write_int(value, line);
            }
            else if constexpr (std::is_same_v<Value, uint32_t>)
            {
                writer.Write_uint(value, line);
            }
            else if constexpr (std::is_same_v<Value, float>)
            {
                writer.Write_float(value, line);
            }
            else
            {
                writer.Write_string(value, line);
            }
        });
        return line;
    }

    // Defined in TabRecordJson.h, so that a file reading a table does not compile the JSON library.
    nlohmann::json ToJson() const;

    // The record's columns in its own order.
    static std::vector<TabColumn> RecordColumns()
    {
        std::vector<TabColumn> columns;
        std::apply(
            [&](const auto&... field) {
                (columns.push_back({std::string(field.column), field.kKind}), ...);
            },
            TSelf::Fields());
        return columns;
    }

    bool operator==(const TabRecord&) const = default;

  protected:
    // Builds one entry of Fields().
    template <typename TValue>
    static constexpr TabField<TSelf, TValue> Field(std::string_view column, TValue TSelf::*member)
    {
        return {column, member};
    }

  private:
    TSelf& Self() { return static_cast<TSelf&>(*this); }
    const TSelf& Self() const { return static_cast<const TSelf&>(*this); }

    // Calls f on every field in column order.
    template <typename F> static void ForEachField(F&& f)
    {
        std::apply([&](const auto&... field) { (f(field), ...); }, TSelf::Fields());
    }
};
