#pragma once
// One mail from the game server, with the rewards its attachment holds.
#include "game/modules/reward/RewardInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Com::Orvane::Scripts::Module::Email {

// One pair of an attachment: a reward kind and its amount.
struct EmailRewardItem
{
    Reward::RewardType rewardType = Reward::RewardType::Default;
    int num = 0;
};

struct EmailInfo
{
    int64_t id = 0;
    std::string email_title;
    int64_t time_send = 0;
    std::string email_content;
    int status = 0; // 1 read, 2 done
    std::string attachment;
    std::vector<Reward::RewardInfo> rewardlist;

    std::string ToString() const
    {
        return "email_title:" + email_title + ",email_content:" + email_content +
               ",status:" + std::to_string(status) + ",attachment:" + attachment;
    }
};

} // namespace Com::Orvane::Scripts::Module::Email
