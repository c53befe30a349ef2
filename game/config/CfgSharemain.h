/*
 * Describes a row whose reward is held as a float plus a separate integer units column, under an
 * int32_t key.
 */
#pragma once
#include "game/config/TabRecord.h"

#include <cstdint>
#include <string>

class CfgSharemain : public TabRecord<CfgSharemain, int32_t>
{
  public:
    static constexpr const char* COL_id = "id";
    static constexpr const char* COL_share_reward = "share_reward";
    static constexpr const char* COL_share_reward_units = "share_reward_units";

    int32_t id = 0;
    float share_reward = 0.0f;
    /* An integer, unlike the text column level_up_reward_units in CfgRechargeConfig, so code for
       one can't be reused directly on the other. */
    int32_t share_reward_units = 0;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field(COL_id, &CfgSharemain::id),
            Field(COL_share_reward, &CfgSharemain::share_reward),
            Field(COL_share_reward_units, &CfgSharemain::share_reward_units),
        };
    }
    bool operator==(const CfgSharemain&) const = default;
};
