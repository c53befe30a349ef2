/*
 * Draws one reward cell of a mail. Deserialize finds the picture and text parts in the template,
 * and OnSetData refills them for each reward the cell is given.
 */
#include "game/modules/email/EmailRewardRenderItem.h"
#include "game/ui/TemplateParts.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/modules/reward/RewardInfo.h"
#include "game/modules/reward/RewardPageView.h"
#include "game/ui/OVText.h"

#include <nlohmann/json.hpp>

namespace Com::Orvane::Scripts::Module::Email {

void EmailRewardRenderItem::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    OVGridRender::Deserialize(fields, context);
    auto child = [&](const char* key) { return Core::TemplatePart(GetGameObject(), fields, key); };
    if (auto* n = child("rewardImage"))
    {
        rewardImage = n->GetComponent<engine::ui::Image>();
    }
    if (auto* n = child("rewardText"))
    {
        rewardText = n->GetComponent<Core::OVText>();
    }
}

void EmailRewardRenderItem::OnSetData(const Core::GridItem& data)
{
    // The cast is unchecked, so the grid must hold RewardInfo items here. A null item passes an
    // empty picture name and clears the text, so a reused cell does not keep the old text.
    const auto* reward = static_cast<const Reward::RewardInfo*>(data.get());
    Reward::RewardPageView::FitIcon(rewardImage.Get(), reward ? reward->imgSrc : std::string(), IconWidth);
    if (auto* t = rewardText.Get())
    {
        t->SetText(reward ? reward->text : std::string());
    }
}

} // namespace Com::Orvane::Scripts::Module::Email
