/*
 * Fills one cell of the level-up list from a LevelUpReward. Deserialize binds the four parts when
 * the template is read, and OnSetData later writes a line into them, showing one of the two number
 * fields and hiding the other. A part that is not bound is skipped.
 */
#include "game/modules/levelup/LevelUpRewardAreaItemView.h"
#include "game/ui/AmountText.h"
#include "game/ui/TemplateParts.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/LanguageManager.h"
#include "game/modules/levelup/LevelUpReward.h"
#include "game/numbers/MeasureUtils.h"
#include "game/ui/OVText.h"

#include <nlohmann/json.hpp>

namespace Com::Orvane::Scripts::Module::LevelUp {

void LevelUpRewardAreaItemView::Deserialize(const nlohmann::json& fields,
                                            const engine::TemplateContext& context)
{
    OVGridRender::Deserialize(fields, context);
    auto part = [&]<typename T>(engine::Ref<T>& ref, const char* key) {
        Core::BindTemplatePart(ref, GetGameObject(), fields, key);
    };
    part(itemImage, "itemImage");
    part(itemName, "itemName");
    part(itemNum, "itemNum");
    part(itemFloorNum, "itemFloorNum");
}

void LevelUpRewardAreaItemView::OnSetData(const Core::GridItem& data)
{
    // The cast is unchecked, so the grid's list must hold LevelUpReward objects, as
    // LevelUpView::ShowRewards builds it.
    const auto* line = static_cast<const LevelUpReward*>(data.get());
    if (!line)
    {
        return;
    }
    if (auto* image = itemImage.Get())
    {
        image->sprite = line->imgSrc;
    }
    if (auto* t = itemName.Get())
    {
        t->SetText(Core::LanguageManager::Instance().TableText(line->name));
    }
    bool capacity = line->type == LevelUpReward::Park || line->type == LevelUpReward::Channel;
    if (auto* t = itemNum.Get())
    {
        // Both number fields are switched on every call, one on and one off, so a cell given a
        // line of the other kind does not keep its former field visible.
        t->GetGameObject().SetActive(capacity);
        t->SetText(line->num);
    }
    if (auto* t = itemFloorNum.Get())
    {
        t->GetGameObject().SetActive(!capacity);
        // Coins in the player's notation; a count of diamonds reads with its separators.
        if (line->type == LevelUpReward::Golds)
        {
            Core::AmountText::Show(t, line->amount);
        }
        else
        {
            t->SetText(Core::Utils::MeasureUtils::SwitchNum(line->amount));
        }
    }
}

} // namespace Com::Orvane::Scripts::Module::LevelUp
