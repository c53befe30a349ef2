/*
 * Shows one table row of the buff shop and passes the buy tap on to GainModel. Deserialize binds
 * the parts, OnCreate hooks up the button, and OnSetData writes the texts, pictures, button state
 * and highlight. The tap handler buys whatever row buffInfo points to; that is a bare pointer, so
 * the row has to outlive its use here. SetHighlight creates and destroys the effect held in
 * texiao.
 */
#include "game/modules/gain/GainViewRenderItem.h"
#include "game/core/LanguageManager.h"
#include "game/ui/TemplateParts.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/config/CfgGainBuffmain.h"
#include "game/config/CfgHeroAttributemain.h"
#include "game/config/CfgHeroAttributemainMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/modules/gain/GainModel.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVText.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace Com::Orvane::Scripts::Module::Gain {

namespace {

constexpr const char* kRateIcon = "Images/Common/gold_15";
constexpr const char* kSpeedIcon = "Images/SpeedUp/SpeedUp_Speed_02";
constexpr const char* kHeroPictures = "Images/Hero_main/";
constexpr const char* kNextColour = "<color=#04FF10FF>";

// Passes over a part that is not bound, so OnSetData can write each part without a test of its
// own.
void SetText(engine::Ref<Core::OVText>& t, const std::string& value)
{
    if (auto* text = t.Get())
    {
        text->SetText(value);
    }
}

void SetSprite(engine::Ref<engine::ui::Image>& i, const std::string& sprite)
{
    if (auto* image = i.Get())
    {
        image->sprite = sprite;
    }
}

} // namespace

void GainViewRenderItem::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    OVGridRender::Deserialize(fields, context);
    // The type is deduced from the Ref, so one lambda binds images, texts and the button alike.
    auto part = [&]<typename T>(engine::Ref<T>& ref, const char* key) {
        Core::BindTemplatePart(ref, GetGameObject(), fields, key);
    };
    part(itemImage, "itemImage");
    part(BuffDescribeText, "BuffDescribeText");
    part(buyButton, "buyButton");
    part(CostTextStar, "CostTextStar");
    part(CostTextEnd, "CostTextEnd");
    part(CostPlaneImage, "CostPlaneImage");
    part(BuffNumText, "BuffNumText");
}

void GainViewRenderItem::OnCreate()
{
    if (auto* b = buyButton.Get())
    {
        b->SetOnClickFunc([this] { OnBuyClick(); });
    }
}

std::string GainViewRenderItem::Percent(float fraction)
{
    // Rounded to a thousandth of a percent: a float's 0.35 is 35.0000014 percent.
    double v = std::round(static_cast<double>(fraction) * 100000.0) / 1000.0;
    // Wide enough for the largest float: times 100 it has 41 digits, and with sign, point, three
    // decimals and terminator that makes 47 characters.
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    // "2.500" becomes "2.5". The point stops the loop, so "10.000" is cut to "10." and then "10",
    // and the zero of the whole number stays.
    while (!s.empty() && s.back() == '0')
    {
        s.pop_back();
    }
    if (!s.empty() && s.back() == '.')
    {
        s.pop_back();
    }
    // A tiny negative fraction rounds to negative zero, which prints as "-0.000" and is cut to
    // "-0".
    return s == "-0" ? "0" : s;
}

std::string GainViewRenderItem::ValueText(const CfgGainBuffmain& row)
{
    // The level below supplies the value before the arrow; where the table has no such row it
    // reads 0. For an income row, values of 0.1 and then 0.2 give "+10%" followed by " > +20%" in
    // colour.
    std::string previous = Percent(GainModel::PreBuffData(row.buff_type, row.buff_level - 1));
    std::string next = Percent(row.buff_value);
    if (row.buff_type == GainModel::RateBuff)
    {
        // A fee cut reads as the fee's fall: "-0% > -2%".
        return "-" + previous + "%" + kNextColour + " > -" + next + "%</color>";
    }
    return "+" + previous + "%" + kNextColour + " > +" + next + "%</color>";
}

void GainViewRenderItem::OnSetData(const Core::GridItem& data)
{
    buffInfo = static_cast<const CfgGainBuffmain*>(data.get());
    // Runs before the null test, so a row without data loses its effect too.
    SetHighlight(false);
    if (!buffInfo)
    {
        return;
    }
    const CfgGainBuffmain& row = *buffInfo;
    SetText(BuffDescribeText, Core::LanguageManager::Instance().TableText(row.buff_name));
    int have = GainModel::GainHeroNum(row.buff_cost_level);
    // With 3 payable vehicles and a cost of 5 the button is off and the texts read a white "3" and
    // "/5"; with 5 the button is on and the count has no colour tag.
    bool canPay = have >= row.buff_cost_num;
    if (auto* b = buyButton.Get())
    {
        b->SetEnable(canPay);
    }
    SetText(CostTextStar,
            canPay ? std::to_string(have) : "<color=white>" + std::to_string(have) + "</color>");
    SetText(CostTextEnd, "/" + std::to_string(row.buff_cost_num));
    const auto* cost = ::DBConfigManager::Instance().cfgHeroAttributemainMgr().GetConfig(row.buff_cost_level);
    // A cost level without a table row sets an empty sprite name, so the picture of the row shown
    // before does not stay.
    SetSprite(CostPlaneImage, cost ? kHeroPictures + cost->hero_pic : std::string());
    switch (row.buff_type)
    {
    case GainModel::RateBuff:
        SetSprite(itemImage, kRateIcon);
        break;
    case GainModel::SpeedBuff:
        SetSprite(itemImage, kSpeedIcon);
        break;
    // Rate and speed have fixed icons; income rows bring their own picture from the table.
    default:
        SetSprite(itemImage, row.picture_name);
        break;
    }
    SetText(BuffNumText, ValueText(row));
    SetHighlight(canPay);
}

void GainViewRenderItem::OnDisable()
{
    SetHighlight(false);
}

// Destroys the effect it holds before it makes a new one, so repeated calls do not stack effects
// on the button. The Ref is emptied along with it, so the same object is not destroyed twice.
void GainViewRenderItem::SetHighlight(bool on)
{
    if (texiao)
    {
        engine::GameObject::Destroy(texiao.Get());
        texiao = engine::Ref<engine::GameObject>();
    }
    auto* b = buyButton.Get();
    if (!on || !b)
    {
        return;
    }
    if (auto* fx = engine::World::Current().GetResources().Instantiate(Highlight, &b->GetGameObject()))
    {
        fx->GetTransform().SetLocalPosition({-7.82f, 0.0f, 0.0f});
        fx->GetTransform().SetLocalScale({5.58f, 2.45f, 1.0f});
        texiao = engine::Ref<engine::GameObject>(fx);
    }
}

void GainViewRenderItem::OnBuyClick()
{
    if (!buffInfo)
    {
        return;
    }
    // Comes before Buy, so that it cannot undo the highlight set by the rebuild that a purchase
    // brings.
    SetHighlight(false);
    // The purchase raises GainEvent.UPDATE, on which the window rebuilds every row, this one too.
    GainModel::Buy(*buffInfo);
}

} // namespace Com::Orvane::Scripts::Module::Gain
