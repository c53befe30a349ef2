/*
 * Keeps a warning panel in step with a flag that NetworkPanel owns. Install builds the panel from
 * its template, Deserialize resolves the root node and button, and Start sets the hidden state and
 * wires the button. From then on Update polls the flag, so nothing has to notify the view.
 */
#include "game/modules/network/NetworkPanelView.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateFields.h"
#include "engine/scene/GameObject.h"
#include "game/core/EventDispatcher.h"
#include "game/core/SystemEvent.h"
#include "game/persistence/NetworkPanel.h"
#include "game/persistence/RequestDomain.h"
#include "game/ui/LayerManager.h"
#include "game/ui/OVButton.h"

namespace Com::Orvane::Scripts::Module::Network {

void NetworkPanelView::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    Component::Deserialize(fields, context);
    m_NotReachableRoot = context.FindField(fields, "m_NotReachableRoot");
    m_SureBtn = engine::FieldComponent<Core::OVButton>(context, fields, "m_SureBtn");
}

void NetworkPanelView::Install()
{
    if (!Core::RequestDomain::HasHost())
    {
        return;
    }
    auto* layer = Core::LayerManager::Instance().GetLayerNode(Core::LayerEnum::Tip);
    if (!layer)
    {
        return;
    }
    engine::World::Current().GetResources().Instantiate(TemplatePath, layer);
}

void NetworkPanelView::Start()
{
    // Starts hidden, so the warning does not show before Update has read the flag.
    if (auto* root = m_NotReachableRoot.Get())
    {
        root->SetActive(false);
    }
    if (auto* b = m_SureBtn.Get())
    {
        // Captures nothing, so the handler does not depend on this view; it only dispatches QUIT.
        b->SetOnClickFunc([] {
            Core::EventBus::GetDispatcher().DispatchEvent(Core::SystemEvent(Core::SystemEvent::QUIT));
        });
    }
}

void NetworkPanelView::Update()
{
    auto* root = m_NotReachableRoot.Get();
    bool show = Core::NetworkPanel::Instance().IsWarningShown();
    // Compares the root's own state, so SetActive runs only on a change, even under an inactive
    // parent.
    if (root && root->ActiveSelf() != show)
    {
        root->SetActive(show);
    }
}

bool NetworkPanelView::IsShown() const
{
    auto* root = m_NotReachableRoot.Get();
    // Unlike the check in Update, this is also false while a parent is inactive.
    return root && root->ActiveInHierarchy();
}

} // namespace Com::Orvane::Scripts::Module::Network
