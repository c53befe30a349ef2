/*
 * Keeps a badge in the page's buff grid for each running boost and switches the speed button
 * between a countdown and its picture. ShowGain and ShowSpeed turn a factor into a caption for
 * ShowBadge, or drop the badge through RemoveBadge when the factor is 1 or less. buffList maps a
 * badge type to its component, so a repeated change rewrites the badge instead of cloning a second
 * one.
 */
#include "game/modules/mainpage/MainPageBoosts.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/board/TrackIncome.h"
#include "game/core/TimeUtils.h"
#include "game/modules/mainpage/MainPageItem.h"
#include "game/modules/mainpage/MainPageLists.h"
#include "game/modules/mainpage/MainPageView.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/OVText.h"

#include <charconv>
#include <cstdint>

namespace Com::Orvane::Scripts::Module::MainPage {

namespace {

constexpr const char* kSpeedIcon = "Images/Common_Icon/Main_EnterIcon_SpeedUp";
constexpr const char* kGainIcon = "Images/Common/gold_24";

// The shortest decimal text that reads back as the same float ("1.5", "5").
std::string Shortest(float v)
{
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

} // namespace

void MainPageBoosts::ShowGain(float g)
{
    if (g > 1.0f)
    {
        // The argument only decides whether the badge shows. The number comes from TrackIncome,
        // which must already hold the new factor: a stored 1.5 reads "Income✖1.5".
        ShowBadge(GainBadge, "Income✖" + Shortest(TrackIncome::Instance().gainReward), kGainIcon);
    }
    else
    {
        RemoveBadge(GainBadge);
    }
}

void MainPageBoosts::ShowSpeed(float s)
{
    if (s > 1.0f)
    {
        ShowBadge(SpeedBadge, "Speed✖" + Shortest(TrackIncome::Instance().runSpeed), kSpeedIcon);
    }
    else
    {
        RemoveBadge(SpeedBadge);
    }
}

void MainPageBoosts::ShowBadge(int type, const std::string& caption, const std::string& icon)
{
    auto it = buffList.find(type);
    // An entry with an empty Ref counts as missing; insert_or_assign below then replaces it, where
    // a plain insert would keep the empty one.
    if (it == buffList.end() || !it->second)
    {
        engine::GameObject* grid = m_page.m_BuffGrid.Get();
        engine::GameObject* templ = m_page.m_BuffItem.Get();
        if (!grid || !templ)
        {
            return;
        }
        engine::GameObject* node = CloneEntry(templ, grid, "Buff" + std::to_string(type));
        auto* badge = node ? node->GetComponent<BuffItem>() : nullptr;
        if (!badge)
        {
            // A clone without a BuffItem is taken out again, so no unlabelled node stays in the
            // grid.
            engine::GameObject::Destroy(node);
            return;
        }
        badge->buffID = type;
        it = buffList.insert_or_assign(type, engine::Ref<BuffItem>(badge)).first;
    }
    it->second->OnRest(caption, icon);
}

void MainPageBoosts::RemoveBadge(int type)
{
    auto it = buffList.find(type);
    if (it == buffList.end())
    {
        return;
    }
    if (auto* badge = it->second.Get())
    {
        engine::GameObject::Destroy(&badge->GetGameObject());
    }
    // The entry goes even when its Ref is empty, so the next ShowBadge of this type starts from a
    // fresh clone.
    buffList.erase(it);
}

void MainPageBoosts::ShowSpeedTime()
{
    auto seconds = static_cast<int64_t>(Player::PlayerInfoModel::Instance().RoleSpeedTime);
    // When no text comes back, the label keeps its last one.
    if (auto t = Core::Utils::TimeUtils::GetRemainTime(seconds, true))
    {
        SetText(m_page.m_TimeText, *t);
    }
}

void MainPageBoosts::ShowTimer(bool running)
{
    SetShown(m_page.m_TimeText.Get(), running);
    SetShown(m_page.m_SpeedImage.Get(), !running);
}

} // namespace Com::Orvane::Scripts::Module::MainPage
