/*
 * Runs the avatar panel from template to save: Deserialize turns node paths into references, Start
 * hooks up the buttons, and clicks then drive Open, Choose and Close. No open flag is kept: the
 * panel's own active state is the truth, and SetOpen switches the covers the opposite way to it.
 */
#include "game/modules/informationpage/AvatarPicker.h"

#include "engine/scene/GameObject.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/OVButton.h"

#include <nlohmann/json.hpp>

namespace Com::Orvane::Scripts::Module::InformationPage {

using Player::PlayerInfoModel;

void AvatarPicker::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& /*context*/)
{
    auto child = [this](const nlohmann::json& path) -> engine::GameObject* {
        return path.is_string() && !path.get_ref<const std::string&>().empty()
                   ? GetGameObject().FindChild(path.get<std::string>())
                   : nullptr;
    };
    if (auto* n = child(fields.value("openButton", nlohmann::json())))
    {
        openButton = n->GetComponent<Core::OVButton>();
    }
    panel = engine::Ref<engine::GameObject>(child(fields.value("panel", nlohmann::json())));
    choices.clear();
    for (const auto& p : fields.value("choices", nlohmann::json::array()))
    {
        auto* n = child(p);
        // A path that finds nothing still takes its place, because the index is the avatar number:
        // if entry 1 of three is missing, the last button must still choose 2.
        choices.emplace_back(n ? n->GetComponent<Core::OVButton>() : nullptr);
    }
    covers.clear();
    engine::GameObject* parent = GetGameObject().Parent();
    for (const auto& p : fields.value("covers", nlohmann::json::array()))
    {
        // Covers lie outside the picker's own node, so they are searched from its parent; without
        // a parent the references stay empty and SetOpen skips them.
        auto* n = parent && p.is_string() ? parent->FindChild(p.get<std::string>()) : nullptr;
        covers.emplace_back(n);
    }
}

void AvatarPicker::Start()
{
    if (auto* b = openButton.Get())
    {
        b->SetOnClickFunc([this] {
            if (auto* p = panel.Get(); p && p->ActiveSelf())
            {
                Close();
                return;
            }
            Open();
        });
    }
    for (size_t k = 0; k < choices.size(); ++k)
    {
        if (auto* b = choices[k].Get())
        {
            b->SetOnClickFunc([this, k] { Choose(static_cast<int>(k)); });
        }
    }
}

void AvatarPicker::OnDisable()
{
    // Without this, a picker disabled while open would come back with its panel up and the covers
    // still hidden.
    Close();
}

void AvatarPicker::Open()
{
    // The frames are set before the panel appears, as the saved avatar may have changed since it
    // was last shown.
    ShowChosen();
    SetOpen(true);
}

void AvatarPicker::Close()
{
    SetOpen(false);
}

void AvatarPicker::SetOpen(bool open)
{
    if (auto* p = panel.Get())
    {
        p->SetActive(open);
    }
    for (auto& c : covers)
    {
        if (auto* n = c.Get())
        {
            n->SetActive(!open);
        }
    }
}

void AvatarPicker::Choose(int avatar)
{
    PlayerInfoModel::Instance().SetRoleAvatar(avatar);
    ShowChosen();
    Close();
}

void AvatarPicker::ShowChosen()
{
    int chosen = PlayerInfoModel::Instance().RoleAvatar();
    for (size_t k = 0; k < choices.size(); ++k)
    {
        if (auto* b = choices[k].Get())
        {
            if (auto* frame = b->GetGameObject().FindChild("Selected"))
            {
                frame->SetActive(static_cast<int>(k) == chosen);
            }
        }
    }
}

} // namespace Com::Orvane::Scripts::Module::InformationPage
