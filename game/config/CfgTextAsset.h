/*
 * Describes a row of the table of tables, which maps a table's id to its resource path.
 */
#pragma once
#include "game/config/TabRecord.h"

#include <cstdint>
#include <string>

class CfgTextAsset : public TabRecord<CfgTextAsset, uint32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_FilePath = "FilePath";

    /* DBConfigManager looks a row up by its EDBConfg_Item value cast to uint32_t. */
    uint32_t id = 0;
    std::string FilePath;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field(COL_id, &CfgTextAsset::id),
            Field(COL_FilePath, &CfgTextAsset::FilePath),
        };
    }
    bool operator==(const CfgTextAsset&) const = default;
};
