/*
 * Runs the buff shop window. Refresh asks GainModel for the rows on offer, puts them in the grid
 * and shows the empty text when there are none. It runs from OnRefresh and after each UPDATE
 * event, which is listened for from OnInit until OnClose. Purchases are made by the rows, which
 * reach this window through that event.
 */
#include "game/modules/gain/GainView.h"

#include "engine/resources/TemplateFields.h"
#include "engine/scene/GameObject.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/gain/GainEvent.h"
#include "game/modules/gain/GainModel.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVGridDataList.h"
#include "game/ui/OVGridLayout.h"
#include "game/ui/OVText.h"
#include "game/ui/ViewEvent.h"

namespace Com::Orvane::Scripts::Module::Gain {

void GainView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    m_GridLayout = engine::FieldComponent<Core::OVGridLayout>(context, fields, "m_GridLayout");
    m_CloseButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_CloseButton");
    m_EmptyText = engine::FieldComponent<Core::OVText>(context, fields, "m_EmptyText");
}

void GainView::OnInit()
{
    if (auto* b = m_CloseButton.Get())
    {
        b->SetOnClickFunc([this] { OnCloseClick(); });
    }
    Core::EventBus::GetDispatcher().AddEventListener<GainEvent>(GainEvent::UPDATE,
                                                                engine::Listen(this, &GainView::OnUpdate));
}

void GainView::OnRefresh(Core::IViewData* /*data*/)
{
    Refresh();
}

void GainView::OnClose()
{
    // The object and method must be the same pair that OnInit added, or the listener stays
    // registered and is called for a closed window.
    Core::EventBus::GetDispatcher().RemoveEventListener<GainEvent>(GainEvent::UPDATE,
                                                                   engine::Listen(this, &GainView::OnUpdate));
}

void GainView::OnUpdate(GainEvent& /*e*/)
{
    // A purchase comes from a row's own button: the rows are rebuilt once that click has returned.
    Invoke([this] { Refresh(); }, 0.0f);
}

void GainView::Refresh()
{
    auto list = GainModel::Instance().InitData();
    bool empty = list->Count() == 0;
    if (auto* grid = m_GridLayout.Get())
    {
        // The first refresh finds no list in the grid and has nothing to clear.
        if (grid->DataList())
        {
            grid->Clear();
        }
        grid->SetDataList(list);
    }
    if (auto* t = m_EmptyText.Get())
    {
        // Switched both ways on every refresh, so the state set in the template does not matter.
        t->GetGameObject().SetActive(empty);
    }
}

void GainView::OnCloseClick()
{
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::CLOSE, Core::ViewType::Of<GainView>()));
}

} // namespace Com::Orvane::Scripts::Module::Gain
