/*
 * Shows one reward in the scrolling strip: the strip's template supplies the picture and text
 * components, cloning points them at the copy's own, and SetData fills them.
 */
#include "game/modules/turntable/TurntableRewardItem.h"

#include "engine/resources/TemplateFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/modules/reward/RewardInfo.h"
#include "game/ui/OVText.h"

namespace Com::Orvane::Scripts::Module::Turntable {

void TurntableRewardItem::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    rewardIcon = engine::FieldComponent<engine::ui::Image>(context, fields, "rewardIcon");
    rewardText = engine::FieldComponent<Core::OVText>(context, fields, "rewardText");
}

void TurntableRewardItem::CopyTo(engine::Component& copy, const engine::ui::CloneMap& map) const
{
    // The cast needs copy to be a TurntableRewardItem. The references are mapped so that the clone
    // fills its own picture and text, not the template's.
    auto& item = static_cast<TurntableRewardItem&>(copy);
    item.rewardIcon = map.MapComponent(rewardIcon.Get());
    item.rewardText = map.MapComponent(rewardText.Get());
}

void TurntableRewardItem::SetData(const std::any& data)
{
    // The pointer form of any_cast returns null for another type instead of throwing.
    const auto* info = std::any_cast<Reward::RewardInfo>(&data);
    if (!info)
    {
        return;
    }
    if (auto* icon = rewardIcon.Get())
    {
        icon->sprite = info->imgSrc;
    }
    if (auto* text = rewardText.Get())
    {
        text->SetText(info->text);
    }
}

} // namespace Com::Orvane::Scripts::Module::Turntable
