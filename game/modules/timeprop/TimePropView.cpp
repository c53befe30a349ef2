/*
 * Shows the time offers in a grid. OnInit only wires the close button; the rows are loaded in
 * OnRefresh, which drops any list the grid already has and sets a new one from TimePropModel.
 */
#include "game/modules/timeprop/TimePropView.h"

#include "engine/resources/TemplateFields.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/timeprop/TimePropModel.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVGridDataList.h"
#include "game/ui/OVGridLayout.h"
#include "game/ui/ViewEvent.h"

namespace Com::Orvane::Scripts::Module::TimeProp {

void TimePropView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    m_GridLayout = engine::FieldComponent<Core::OVGridLayout>(context, fields, "m_GridLayout");
    m_CloseButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_CloseButton");
}

void TimePropView::OnInit()
{
    if (auto* b = m_CloseButton.Get())
    {
        b->SetOnClickFunc([this] { OnCloseClick(); });
    }
}

void TimePropView::OnRefresh(Core::IViewData* /*data*/)
{
    auto* grid = m_GridLayout.Get();
    if (!grid)
    {
        return;
    }
    // A fresh list each opening: every row works out its coins from the apron as it is now.
    if (grid->DataList())
    {
        // Called only when a list is already set, so the first opening goes straight to
        // SetDataList.
        grid->Clear();
    }
    grid->SetDataList(TimePropModel::Instance().InitData());
}

void TimePropView::OnCloseClick()
{
    // The window does not close itself: it sends a CLOSE event that names its view type.
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::CLOSE, Core::ViewType::Of<TimePropView>()));
}

} // namespace Com::Orvane::Scripts::Module::TimeProp
