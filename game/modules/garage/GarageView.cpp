/*
 * Fills the garage window once, in OnInit, from GarageModel and the kart table. BindFields has to
 * run first, since OnInit writes through the Refs it sets and passes over those that are empty.
 * Nothing here listens for unlocks, so the figures stay as they were at opening.
 */
#include "game/modules/garage/GarageView.h"

#include "engine/resources/TemplateFields.h"
#include "engine/ui/Image.h"
#include "game/config/CfgHeroAttributemain.h"
#include "game/core/EventDispatcher.h"
#include "game/core/LanguageManager.h"
#include "game/modules/garage/GarageModel.h"
#include "game/player/ShopInfoModel.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVText.h"
#include "game/ui/ViewEvent.h"

#include <string>

namespace Com::Orvane::Scripts::Module::Garage {

void GarageView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    m_CloseButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_CloseButton");
    m_BestName = engine::FieldComponent<Core::OVText>(context, fields, "m_BestName");
    m_Found = engine::FieldComponent<Core::OVText>(context, fields, "m_Found");
    m_Next = engine::FieldComponent<Core::OVText>(context, fields, "m_Next");
    m_BestImage = engine::FieldComponent<engine::ui::Image>(context, fields, "m_BestImage");
}

void GarageView::OnInit()
{
    if (auto* b = m_CloseButton.Get())
    {
        // Captures nothing: the event names the window by type, so the handler does not depend on
        // this object.
        b->SetOnClickFunc([] {
            Core::EventBus::GetDispatcher().DispatchEvent(
                Core::ViewEvent(Core::ViewEvent::CLOSE, Core::ViewType::Of<GarageView>()));
        });
    }
    auto& model = GarageModel::Instance();
    auto& lang = Core::LanguageManager::Instance();
    int best = model.Best();
    int total = model.Total();
    // Without a table row for the level, the name and picture are left as they are.
    if (const auto* row = Shop::ShopInfoModel::Hero(best))
    {
        if (auto* t = m_BestName.Get())
        {
            t->SetText(lang.Text("level_prefix") + std::to_string(best) + " " +
                       lang.TableText(row->hero_name));
        }
        if (auto* i = m_BestImage.Get())
        {
            i->sprite = "Images/Hero_main/" + row->hero_pic;
        }
    }
    if (auto* t = m_Found.Get())
    {
        t->SetText(
            lang.Fill("garage_found", "{} of {} karts found", {std::to_string(best), std::to_string(total)}));
    }
    if (auto* t = m_Next.Get())
    {
        // With 30 karts and a best of 7 this names level 8; at 30 there is no next level, so the
        // garage_all text takes its place.
        t->SetText(best < total ? lang.Fill("garage_next", "Next to find: Lv.{}", {std::to_string(best + 1)})
                                : lang.Text("garage_all"));
    }
    // Stands outside the tests above, so an opening counts as seen whichever parts were bound.
    model.MarkSeen();
}

} // namespace Com::Orvane::Scripts::Module::Garage
