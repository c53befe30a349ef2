/*
 * Declares a row keyed by int32_t, whose column-name constants serve text loading, JSON export and
 * the Fields() list alike.
 */
#pragma once
#include "game/config/TabRecord.h"

#include <cstdint>
#include <string>

class CfgCoinUnits : public TabRecord<CfgCoinUnits, int32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_metering = "metering";

    int32_t id = 0;
    std::string metering;

    /* Pairs each column name with its member pointer at compile time. */
    static constexpr auto Fields()
    {
        return std::tuple{
            Field(COL_id, &CfgCoinUnits::id),
            Field(COL_metering, &CfgCoinUnits::metering),
        };
    }
    bool operator==(const CfgCoinUnits&) const = default;
};
