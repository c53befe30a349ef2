/*
 * Decides when a group lays out and runs the pass, leaving measuring and placing to the subclass
 * through PreferredSize and Arrange. LateUpdate compares a hash of the children with the last one
 * and calls Rebuild on a difference or a dirty flag. Rebuild measures, optionally resizes the
 * group, then arranges.
 */
#include "engine/ui/LayoutGroup.h"
#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void LayoutGroup::Deserialize(const nlohmann::json& fields, const TemplateContext& /*context*/)
{
    if (auto it = fields.find("padding"); it != fields.end() && it->is_object())
    {
        padding.left = it->value("left", padding.left);
        padding.right = it->value("right", padding.right);
        padding.top = it->value("top", padding.top);
        padding.bottom = it->value("bottom", padding.bottom);
    }
    if (auto it = fields.find("childAlignment"); it != fields.end() && it->is_string())
    {
        childAlignment = ParseTextAnchor(it->get<std::string>().c_str(), childAlignment);
    }
    fitWidth = fields.value("fitWidth", fitWidth);
    fitHeight = fields.value("fitHeight", fitHeight);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const
{
    std::vector<RectTransform*> out;
    const GameObject& self = GetGameObject();
    for (size_t i = 0; i < self.ChildCount(); ++i)
    {
        GameObject* c = self.Child(i);
        // Inactive children and those about to be destroyed take up no space.
        if (c->ActiveSelf() && !c->IsDestroyPending())
        {
            if (auto* rt = c->GetComponent<RectTransform>())
            {
                out.push_back(rt);
            }
        }
    }
    return out;
}

void LayoutGroup::LateUpdate()
{
    // A cheap signature of the children notices cells added, removed, reordered or toggled.
    size_t sig = 1469598103934665603ull;
    const GameObject& self = GetGameObject();
    for (size_t i = 0; i < self.ChildCount(); ++i)
    {
        GameObject* c = self.Child(i);
        // Multiplying after each xor makes the order count. Sizes, padding and spacing are not
        // hashed, so changing those needs SetDirty or Rebuild.
        sig = (sig ^ reinterpret_cast<size_t>(c) ^ (c->ActiveSelf() ? 1u : 0u)) * 1099511628211ull;
    }
    if (m_dirty || sig != m_signature)
    {
        m_signature = sig;
        Rebuild();
    }
}

void LayoutGroup::Rebuild()
{
    // Cleared first, so a SetDirty made during the pass still brings another one.
    m_dirty = false;
    auto* rt = GetGameObject().GetComponent<RectTransform>();
    if (!rt)
    {
        return;
    }
    glm::vec2 preferred = PreferredSize();
    if (fitWidth)
    {
        rt->SetSizeWithCurrentAnchors(0, preferred.x);
    }
    if (fitHeight)
    {
        rt->SetSizeWithCurrentAnchors(1, preferred.y);
    }
    // Size is read after fitting, so the children are arranged in the new rectangle.
    Arrange(LayoutChildren(), rt->Size());
}

void LayoutGroup::Place(RectTransform* child, float x, float y, float w, float h)
{
    child->anchorMin = {0.0f, 1.0f};
    child->anchorMax = {0.0f, 1.0f};
    child->sizeDelta = {w, h};
    // Places the pivot, with y negated because canvas y points up: a 100 x 50 child at (10, 20)
    // with a centred pivot gets (60, -45).
    child->anchoredPosition = {x + w * child->pivot.x, -(y + h * (1.0f - child->pivot.y))};
}

} // namespace engine::ui
