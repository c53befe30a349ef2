/*
 * Shows the player's achievement level as a number and a row of badges. Deserialize finds the
 * widgets by their template paths, Load draws the current level and then listens for changes, and
 * each change comes through OnAchievement back into Rebuild. Unload ends the listening, and
 * OnDestroy repeats it so that no callback into a destroyed page remains.
 */
#include "game/modules/informationpage/InsideHonourPageView.h"

#include "engine/scene/GameObject.h"
#include "game/modules/informationpage/ProfileLinks.h"
#include "game/player/PlayerInfoDefinition.h"
#include "game/player/PlayerInfoEvent.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVText.h"
#include "game/ui/OVToggle.h"

#include <nlohmann/json.hpp>

namespace Com::Orvane::Scripts::Module::InformationPage {

void InsideHonourPageView::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    Component::Deserialize(fields, context);
    auto child = [&](const nlohmann::json& path) -> engine::GameObject* {
        return path.is_string() && !path.get_ref<const std::string&>().empty()
                   ? GetGameObject().FindChild(path.get<std::string>())
                   : nullptr;
    };
    if (auto* n = child(fields.value("honourNumberText", nlohmann::json())))
    {
        honourNumberText = n->GetComponent<Core::OVText>();
    }
    // Emptied first, so reading the fields again does not append a second row.
    badges.clear();
    buttons.clear();
    for (const auto& p : fields.value("badges", nlohmann::json::array()))
    {
        auto* n = child(p);
        // A path that finds nothing still adds an empty entry, so badge k and button k stay
        // paired.
        badges.emplace_back(n ? n->GetComponent<Core::OVToggle>() : nullptr);
    }
    for (const auto& p : fields.value("buttons", nlohmann::json::array()))
    {
        auto* n = child(p);
        buttons.emplace_back(n ? n->GetComponent<Core::OVButton>() : nullptr);
    }
}

void InsideHonourPageView::Load()
{
    Rebuild(Player::PlayerInfoModel::Instance().RoleAchievement());
    Player::PlayerInfoEvent::Instance().OnRoleAchievementInput(
        engine::Listen(this, &InsideHonourPageView::OnAchievement));
}

void InsideHonourPageView::Unload()
{
    Player::PlayerInfoDefinition::Instance().c_RoleAchievement -=
        engine::Listen(this, &InsideHonourPageView::OnAchievement);
}

void InsideHonourPageView::OnDestroy()
{
    Unload();
    for (auto& b : buttons)
    {
        if (auto* button = b.Get())
        {
            button->SetOnClickFunc(nullptr);
        }
    }
}

void InsideHonourPageView::OnAchievement(int level)
{
    Rebuild(level);
}

void InsideHonourPageView::Rebuild(int level)
{
    if (auto* t = honourNumberText.Get())
    {
        t->SetText(std::to_string(level));
    }
    for (size_t k = 0; k < badges.size(); ++k)
    {
        // At level 3, badges 0 to 2 are on and badge 3 is off, as 3 >= 4 fails. The cast keeps the
        // comparison signed; unsigned, a negative level would light every badge.
        bool reached = level >= static_cast<int>(k) + 1;
        if (auto* badge = badges[k].Get())
        {
            badge->SetIsOn(reached, false);
        }
        if (k < buttons.size())
        {
            if (auto* b = buttons[k].Get())
            {
                if (reached)
                {
                    // A badge can be reached while the page is open, so the handler from an
                    // earlier Rebuild has to come off.
                    b->SetOnClickFunc(nullptr);
                }
                else
                {
                    b->SetOnClickFunc([] { ProfileLinks::OpenMenu(ProfileLinks::TaskView); });
                }
            }
        }
    }
}

} // namespace Com::Orvane::Scripts::Module::InformationPage
