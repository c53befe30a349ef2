/*
 * Shows a view's background through a clone placed under the layer's background node. The first
 * Reset makes the clone and later ones move it to the layer asked for; Close only hides it, so it
 * is ready for the next Reset. If the clone has been destroyed, Reset makes another.
 */
#include "game/ui/UIBackground.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiClone.h"
#include "game/ui/LayerManager.h"

namespace Com::Orvane::Core {

const std::string& UIBackground::BackgroundSprite()
{
    // The sprite is read from the image once, so later image changes are not seen. Without an
    // image the field keeps its value.
    if (!m_spriteTaken)
    {
        m_spriteTaken = true;
        if (auto* image = GetGameObject().GetComponent<engine::ui::Image>())
        {
            backgroundSprite = image->sprite;
        }
    }
    return backgroundSprite;
}

void UIBackground::Reset(LayerEnum layer)
{
    engine::GameObject* parent = LayerManager::Instance().GetBgLayerNode(layer);
    engine::GameObject* copy = inBackgrounds.Get();
    if (!copy)
    {
        copy = engine::ui::CloneTree(&GetGameObject(), parent);
        // The copy is a picture only: it must not take part in views or background searches.
        if (auto* bg = copy->GetComponent<UIBackground>())
        {
            engine::GameObject::Destroy(bg);
        }
        engine::GameObject* owner = GetGameObject().Parent();
        copy->SetName(owner ? owner->Name() : GetGameObject().Name());
        inBackgrounds = copy;
    }
    else
    {
        copy->SetParent(parent);
    }
    copy->SetActive(true);
}

void UIBackground::Close()
{
    if (engine::GameObject* copy = inBackgrounds.Get())
    {
        copy->SetActive(false);
    }
}

void UIBackground::SetActive(bool flag)
{
    GetGameObject().SetActive(flag);
}

} // namespace Com::Orvane::Core
