/*
 * Keeps one unclaimed prize in the save and grants it in a later run. Owe writes the prize and
 * Taken erases it; the component waits for the board's LOADING event, then looks at the save once
 * from Update and pays out through the function that the reward table gives for the type.
 */
#include "game/modules/reward/OwedReward.h"

#include "engine/core/Log.h"
#include "game/board/CarBaseEvent.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/reward/RewardPageModel.h"
#include "game/persistence/GameDataManager.h"

#include <charconv>
#include <string>

namespace Com::Orvane::Scripts::Module::Reward {

using Core::GameDataManager;

void OwedReward::Owe(RewardType type, int num)
{
    // Stored as "type,num" in decimal. The type is the enum's number, so renumbering RewardType
    // would change what an existing save grants.
    GameDataManager::SetString(OwedKey, std::to_string(static_cast<int>(type)) + "," + std::to_string(num));
}

void OwedReward::Taken()
{
    if (GameDataManager::HasKey(OwedKey))
    {
        GameDataManager::DeleteKey(OwedKey);
    }
}

void OwedReward::Start()
{
    Core::EventBus::GetDispatcher().AddEventListener<CarBaseEvent>(
        CarBaseEvent::LOADING, engine::Listen(this, &OwedReward::OnLoaded));
}

void OwedReward::OnDestroy()
{
    Core::EventBus::GetDispatcher().RemoveEventListener<CarBaseEvent>(
        CarBaseEvent::LOADING, engine::Listen(this, &OwedReward::OnLoaded));
}

void OwedReward::OnLoaded(CarBaseEvent& /*e*/)
{
    m_loaded = true;
}

void OwedReward::Update()
{
    // Once the board has loaded, rewards can land (boxes fall onto the apron, coins rain).
    if (m_checked || !m_loaded)
    {
        return;
    }
    // Set before the outcome is known, so the save is looked at once whether the key is absent,
    // unreadable or granted. A prize owed later in this run is left to its own page.
    m_checked = true;
    if (!GameDataManager::HasKey(OwedKey))
    {
        return;
    }
    std::string text = GameDataManager::GetString(OwedKey, "");
    // Erased before parsing and granting, so an unreadable text does not come back next run and
    // one record is not granted twice.
    Taken();
    size_t comma = text.find(',');
    int type = 0, num = 0;
    // For "3,50" the comma is at index 1, so type is read from "3" and num from "50". A number too
    // large for int gives an error code here, not an exception.
    bool read = comma != std::string::npos &&
                std::from_chars(text.data(), text.data() + comma, type).ec == std::errc() &&
                std::from_chars(text.data() + comma + 1, text.data() + text.size(), num).ec == std::errc();
    if (!read || type < static_cast<int>(RewardType::GainTime) ||
        type > static_cast<int>(RewardType::Achievement) || num < 1 || num > 1000000)
    {
        engine::Log::Warningf("REWARD: the owed prize \"{}\" is not a prize; dropped", text);
        return;
    }
    auto info = RewardPageModel::Instance().GetRewardInfo(static_cast<RewardType>(type), num);
    engine::Log::Infof("REWARD: a prize of the last run was not taken; granted now ({} x{})",
                       RewardTypeName(static_cast<RewardType>(type)), num);
    if (info.rewardFunc)
    {
        info.rewardFunc(info);
    }
}

} // namespace Com::Orvane::Scripts::Module::Reward
