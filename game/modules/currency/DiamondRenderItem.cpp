/*
 * Fills one diamond pack cell from a recharge row. OnCreate looks up the child nodes by path,
 * OnSetData writes the row into those that were found, and OnClick shows an alert without looking
 * at the row.
 */
#include "game/modules/currency/DiamondRenderItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/config/CfgRechargeConfig.h"
#include "game/core/LanguageManager.h"
#include "game/modules/alertpopup/Alert.h"
#include "game/modules/currency/RechargeModel.h"
#include "game/ui/OVText.h"

#include <cstdio>

namespace Com::Orvane::Scripts::Module::Currency {

namespace {

// A missing node or component gives an empty ref, which OnSetData skips, so the rest of the cell
// still fills.
template <typename T> engine::Ref<T> Find(engine::GameObject& root, const char* path)
{
    engine::GameObject* node = root.FindChild(path);
    return engine::Ref<T>(node ? node->GetComponent<T>() : nullptr);
}

} // namespace

std::string DiamondRenderItem::PriceText(float price)
{
    char buf[32];
    // "%g" keeps six significant digits and drops trailing zeros: 5.0 becomes "5", and 139.99,
    // held in a float as about 139.990005, becomes "139.99".
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(price));
    return buf;
}

void DiamondRenderItem::OnCreate()
{
    auto& go = GetGameObject();
    m_Sold = engine::Ref<engine::GameObject>(go.FindChild("m_Sold"));
    Diamond = Find<engine::ui::Image>(go, "Diamond");
    m_GiveText = Find<Core::OVText>(go, "m_GiveText");
    m_SpendText = Find<Core::OVText>(go, "m_SpendText");
    m_PriceText = Find<Core::OVText>(go, "Price/m_PriceText");
}

void DiamondRenderItem::OnSetData(const Core::GridItem& data)
{
    // The cast is unchecked, so the grid's list may hold only recharge rows, as
    // RechargeModel::ReadRechargeData fills it.
    const auto* row = static_cast<const CfgRechargeConfig*>(data.get());
    if (!row)
    {
        return;
    }
    if (auto* i = Diamond.Get())
    {
        i->sprite = "Images/Common/" + row->picture;
    }
    if (auto* t = m_GiveText.Get())
    {
        t->SetText("+" + std::to_string(row->off) + "%");
        // Set in both directions, so a cell given another row shows the bonus again after a row
        // without one.
        t->GetGameObject().SetActive(row->off > 0);
    }
    if (auto* t = m_SpendText.Get())
    {
        t->SetText(std::to_string(row->diamond));
    }
    if (auto* t = m_PriceText.Get())
    {
        t->SetText(PriceText(row->price));
    }
    if (auto* s = m_Sold.Get())
    {
        s->SetActive(row->hot == 1);
    }
}

void DiamondRenderItem::OnClick(const Core::GridItem& /*data*/)
{
    // The packs are sold for money, which the desktop cannot take: no diamonds change hands.
    AlertPopup::Alert::Show(Core::LanguageManager::Instance().Text("alert_no_payment"));
}

} // namespace Com::Orvane::Scripts::Module::Currency
