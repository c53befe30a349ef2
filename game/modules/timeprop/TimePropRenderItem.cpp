/*
 * Shows one offer of the shop and sells it. Deserialize binds the template's parts, OnCreate wires
 * the button, and OnSetData fills the row and stores both the offer and its coin amount, which
 * OnBuyClick later hands to the model. A click before any data has been set does nothing.
 */
#include "game/modules/timeprop/TimePropRenderItem.h"
#include "game/ui/TemplateParts.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/config/CfgTimePrice.h"
#include "game/core/LanguageManager.h"
#include "game/modules/timeprop/TimePropModel.h"
#include "game/numbers/MeasureUtils.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVText.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace Com::Orvane::Scripts::Module::TimeProp {

using Core::Utils::MeasureUtils;

namespace {

// The icon keeps its own size, shrunk to the row's icon box when larger.
constexpr float kIconBox = 100.0f;

void SetText(engine::Ref<Core::OVText>& t, const std::string& value)
{
    if (auto* text = t.Get())
    {
        text->SetText(value);
    }
}

// Shows the picture at its own proportions. The sprite is set even when its size is unknown; the
// rect then keeps the size it had.
void ShowIcon(engine::ui::Image* image, const std::string& path)
{
    if (!image)
    {
        return;
    }
    image->sprite = path;
    glm::vec2 size(engine::render::SpriteLibrary::Size(path));
    if (size.x <= 0.0f || size.y <= 0.0f)
    {
        return;
    }
    // The longer side decides: 200 x 150 is scaled by 0.5 to 100 x 75, while 50 x 40 would need
    // 2.0 and is held at 1.0, so small icons are not blown up.
    float scale = std::min(1.0f, kIconBox / std::max(size.x, size.y));
    auto* rt = engine::ui::RectTransform::Of(&image->GetGameObject());
    rt->SetSizeWithCurrentAnchors(0, size.x * scale);
    rt->SetSizeWithCurrentAnchors(1, size.y * scale);
}

} // namespace

void TimePropRenderItem::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    OVGridRender::Deserialize(fields, context);
    auto part = [&]<typename T>(engine::Ref<T>& ref, const char* key) {
        Core::BindTemplatePart(ref, GetGameObject(), fields, key);
    };
    part(m_TimeDescribeText, "m_TimeDescribeText");
    part(m_GoldNumText, "m_GoldNumText");
    part(m_TimePropTitleText, "m_TimePropTitleText");
    part(m_DiamondNumText, "m_DiamondNumText");
    part(m_TimeIconImage, "m_TimeIconImage");
    part(m_BuyButton, "m_BuyButton");
}

void TimePropRenderItem::OnCreate()
{
    if (auto* b = m_BuyButton.Get())
    {
        b->SetOnClickFunc([this] { OnBuyClick(); });
    }
}

std::string TimePropRenderItem::DescribeText(const CfgTimePrice& row)
{
    // One of a unit reads in the singular: "1 Hour Income", "3 Days Income".
    bool one = row.time_hour == 1;
    // The singular or plural is chosen by key, so a translation can word the two forms
    // differently.
    const char* key = row.time_type == 1 ? (one ? "timeprop_hour" : "timeprop_hours")
                                         : (one ? "timeprop_day" : "timeprop_days");
    std::string text =
        Core::LanguageManager::Instance().Fill(key, "{} Hours Income", {std::to_string(row.time_hour)});
    return text;
}

void TimePropRenderItem::OnSetData(const Core::GridItem& data)
{
    // A plain pointer that a later click still reads, so the table row has to outlive this item's
    // use of it.
    timeInfo = static_cast<const CfgTimePrice*>(data.get());
    if (!timeInfo)
    {
        // The old amount is cleared along with the offer, so no stale sum stays behind; the texts
        // keep what they showed.
        amount = Core::Utils::AlphasInt();
        return;
    }
    const CfgTimePrice& row = *timeInfo;
    SetText(m_TimeDescribeText, DescribeText(row));
    // The income is read here and not at the click, so the coins paid match the coins shown even
    // if the apron has changed since.
    amount = TimePropModel::Amount(row, TimePropModel::Income());
    SetText(m_GoldNumText, MeasureUtils::ShowAmount(amount.Body()));
    SetText(m_DiamondNumText, std::to_string(row.diamond_price));
    if (auto* badge = m_TimePropTitleText.Get())
    {
        // The text's parent is switched rather than the text itself, so whatever else hangs under
        // that parent goes with it when there is no bonus.
        if (auto* parent = badge->GetGameObject().Parent())
        {
            parent->SetActive(row.diamond_increase != 0);
        }
        badge->SetText("+" + std::to_string(row.diamond_increase) + "%");
    }
    ShowIcon(m_TimeIconImage.Get(), IconFolder + row.time_pic);
    if (auto* b = m_BuyButton.Get())
    {
        // An apron that earns nothing has no income to sell.
        b->SetEnable(amount > Core::Utils::AlphasInt());
    }
}

void TimePropRenderItem::OnBuyClick()
{
    if (timeInfo)
    {
        TimePropModel::Buy(*timeInfo, amount);
    }
}

} // namespace Com::Orvane::Scripts::Module::TimeProp
