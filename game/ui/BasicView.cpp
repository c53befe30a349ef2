/*
 * Loads a view's settings and node references from its template, and plays its entrance.
 * Deserialize lets the base read its fields first, then its own, and calls BindFields last, so a
 * derived view binds its widgets with the common settings already in place. ViewAnimation combines
 * an optional slide from a screen edge with a fade.
 */
#include "game/ui/BasicView.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ViewAnimator.h"

#include <nlohmann/json.hpp>

namespace Com::Orvane::Core {

void BasicView::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    Base::Deserialize(fields, context);
    moveType = static_cast<ViewMoveEnum>(fields.value("moveType", static_cast<int>(moveType)));
    isFullScene = fields.value("isFullScene", isFullScene);
    isOpposition = fields.value("isOpposition", isOpposition);
    m_Deep = fields.value("m_Deep", m_Deep);
    needForCheck = fields.value("needForCheck", needForCheck);
    // Cleared so that loading again does not list the same nodes twice.
    m_boundFields.clear();
    for (const auto& [key, value] : fields.items())
    {
        if (value.is_string() && !value.get_ref<const std::string&>().empty())
        {
            // A string counts as a node path only if the context resolves it; other strings are
            // passed over, and "type" is left out even when it resolves.
            if (auto* n = context.Find(value.get<std::string>()); n && key != "type")
            {
                m_boundFields.emplace_back(key, n);
            }
        }
        else if (value.is_array())
        {
            for (size_t i = 0; i < value.size(); ++i)
            {
                const auto& path = value[i];
                if (auto* n = path.is_string() && !path.get_ref<const std::string&>().empty()
                                  ? context.Find(path.get<std::string>())
                                  : nullptr)
                {
                    // The suffix is the place in the array, not among the nodes found: if the
                    // middle of three paths does not resolve, the entries end in "/0" and "/2".
                    m_boundFields.emplace_back(key + "/" + std::to_string(i), n);
                }
            }
        }
    }
    BindFields(fields, context);
}

void BasicView::ViewAnimation(ViewMoveEnum type)
{
    engine::GameObject* node = RootNode();
    auto* rt = engine::ui::RectTransform::Of(node);
    auto& world = node->GetWorld();
    float w = static_cast<float>(world.ScreenWidth());
    float h = static_cast<float>(world.ScreenHeight());
    glm::vec2 from{0.0f};
    switch (type)
    {
    case ViewMoveEnum::BottomTo:
        // The start lies one whole screen away: at a height of 1920 the view begins at y = -1920
        // and moves up to 0.
        from = {0, -h};
        break;
    case ViewMoveEnum::TopTo:
        from = {0, h};
        break;
    case ViewMoveEnum::LeftTo:
        from = {-w, 0};
        break;
    case ViewMoveEnum::RightTo:
        from = {w, 0};
        break;
    case ViewMoveEnum::None:
        break;
    }
    if (type != ViewMoveEnum::None)
    {
        float z = 0.0f;
        if (auto* prt = node->Parent() ? node->Parent()->GetComponent<engine::ui::RectTransform>() : nullptr)
        {
            z = prt->anchoredZ;
        }
        rt->SetAnchoredPosition3D({from, z});
        ViewAnimator::MoveLocal(node, glm::vec3(0.0f), 0.3f);
    }
    // The fade also runs for None, so a view without a CanvasGroup gets one here on its first
    // animation.
    auto* group = node->GetComponent<engine::ui::CanvasGroup>();
    if (!group)
    {
        group = node->AddComponent<engine::ui::CanvasGroup>();
    }
    ViewAnimator::Fade(group, 0.0f, 1.0f, 0.5f);
}

} // namespace Com::Orvane::Core
