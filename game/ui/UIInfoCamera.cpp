/*
 * Attaches a preview camera to a view and poses it there, or switches it off when the target is
 * null.
 */
#include "game/ui/UIInfoCamera.h"

#include "engine/scene/GameObject.h"
#include "game/ui/Base.h"
#include "game/ui/UIBackground.h"

namespace Com::Orvane::Core {

void UIInfoCamera::SetTarget(engine::GameObject* node)
{
    frontBackgroundShown = false;
    target = node;
    if (node)
    {
        if (auto* view = node->GetComponent<Base>())
        {
            view->seeCamera = this;
        }
        GetGameObject().SetParent(node);
        auto& t = GetTransform();
        // Set after the reparenting, so the fixed pose is relative to the new target.
        t.SetLocalPosition(pos);
        t.SetLocalRotation(rot);
        t.SetLocalScale(sca);
    }
    GetGameObject().SetActive(node != nullptr);
}

} // namespace Com::Orvane::Core
