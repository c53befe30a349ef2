#include "game/ui/PanelFit.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Com::Orvane::Core {

void PanelFit::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& /*context*/)
{
    margin = fields.value("margin", margin);
    reserveBottom = fields.value("reserveBottom", reserveBottom);
    padBottom = fields.value("padBottom", padBottom);
}

PanelFit::Fit PanelFit::FitFor(glm::vec2 parent, glm::vec2 size, float y, const PanelFit& rule)
{
    Fit fit;
    if (size.x <= 0 || size.y <= 0 || parent.x <= 0 || parent.y <= 0)
    {
        return fit;
    }
    float m = rule.margin;
    float reserve = rule.reserveBottom;
    // The panel's own empty foot may lie over the banner's strip; the rest may not.
    float pad = std::clamp(rule.padBottom, 0.0f, size.y);
    float scale = std::min({1.0f, (parent.x - 2.0f * m) / size.x, (parent.y - 2.0f * m) / size.y});
    if (size.y > pad)
    {
        scale = std::min(scale, (parent.y - reserve - 2.0f * m) / (size.y - pad));
    }
    fit.scale = std::max(scale, 0.05f);
    // Edges measured from the centre of the parent, where the panel is anchored.
    float half = size.y * fit.scale * 0.5f;
    float bottomGap = parent.y * 0.5f + y - half + pad * fit.scale - (reserve + m);
    float topGap = parent.y * 0.5f - m - (y + half);
    if (bottomGap < 0)
    {
        fit.lift = std::min(-bottomGap, std::max(topGap, 0.0f));
    }
    return fit;
}

void PanelFit::LateUpdate()
{
    auto* rt = GetGameObject().GetComponent<engine::ui::RectTransform>();
    // Windows are resized by hand on the desktop; the fit follows.
    if (rt && rt->ParentSize() != m_fittedParent)
    {
        Apply();
    }
}

void PanelFit::Apply()
{
    auto* rt = GetGameObject().GetComponent<engine::ui::RectTransform>();
    if (!rt)
    {
        return;
    }
    if (!m_taken)
    {
        m_taken = true;
        m_templatePosition = rt->anchoredPosition;
    }
    // A popup's root spans the canvas, so the panel's parent is as large as the window.
    m_fittedParent = rt->ParentSize();
    Fit fit = FitFor(m_fittedParent, rt->Size(), m_templatePosition.y, *this);
    GetTransform().SetLocalScale({fit.scale, fit.scale, 1.0f});
    rt->anchoredPosition = {m_templatePosition.x, m_templatePosition.y + fit.lift};
}

} // namespace Com::Orvane::Core
