/*
 * Answers alpha, clickability and raycast questions for a node by walking from it up through its
 * ancestors. The three static queries share one walk that visits enabled groups, nearest first,
 * and differ in how they combine what they find.
 */
#include "engine/ui/CanvasGroup.h"
#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"

namespace engine::ui {

void CanvasGroup::Deserialize(const nlohmann::json& fields, const TemplateContext& /*context*/)
{
    alpha = fields.value("alpha", alpha);
    interactable = fields.value("interactable", interactable);
    blocksRaycasts = fields.value("blocksRaycasts", blocksRaycasts);
    ignoreParentGroups = fields.value("ignoreParentGroups", ignoreParentGroups);
}

namespace {

template <typename Fn> void ForGroups(const GameObject* node, Fn&& fn)
{
    for (const GameObject* o = node; o; o = o->Parent())
    {
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->Enabled())
        {
            // A group with ignoreParentGroups still counts itself before the walk ends. The
            // callback returns false to stop early, so the first refusing group settles a
            // yes-or-no query.
            if (!fn(*g) || g->ignoreParentGroups)
            {
                return;
            }
        }
    }
}

} // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* node)
{
    float a = 1.0f;
    ForGroups(node, [&a](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::IsInteractable(const GameObject* node)
{
    bool ok = true;
    ForGroups(node, [&ok](const CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

bool CanvasGroup::BlocksRaycasts(const GameObject* node)
{
    bool ok = true;
    ForGroups(node, [&ok](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

} // namespace engine::ui
