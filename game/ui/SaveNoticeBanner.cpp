/*
 * Polls the store on each Update and mirrors its notice in a banner that is built only when first
 * needed. m_shown holds the text last applied, so the scene is touched only when the notice
 * changes. Since m_shown starts empty, nothing is created until there is something to tell.
 */
#include "game/ui/SaveNoticeBanner.h"

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/LayerManager.h"

namespace Com::Orvane::Core {

engine::GameObject* SaveNoticeBanner::Banner()
{
    if (m_banner)
    {
        return m_banner.Get();
    }
    // Over every window and guide: the top layer that is drawn (the hidden one lies off screen).
    engine::GameObject* top = LayerManager::Instance().GetLayerNode(LayerEnum::Mask);
    if (!top)
    {
        return nullptr;
    }
    auto* banner = engine::GameObject::Create("SaveNotice", top);
    auto* rt = engine::ui::RectTransform::Of(banner);
    // The anchors span the parent's full width at its upper edge; with equal y anchors,
    // sizeDelta.y alone sets the height of 72.
    rt->anchorMin = {0.0f, 1.0f};
    rt->anchorMax = {1.0f, 1.0f};
    rt->pivot = {0.5f, 1.0f};
    rt->sizeDelta = {0.0f, 72.0f};
    rt->anchoredPosition = {0.0f, 0.0f};
    auto* bg = banner->AddComponent<engine::ui::Image>();
    bg->color = {0.55f, 0.08f, 0.08f, 0.92f};
    // Neither the background nor the label takes pointer hits, so the banner does not block the
    // views under it.
    bg->raycastTarget = false;
    auto* label = engine::GameObject::Create("Text", banner);
    auto* lrt = engine::ui::RectTransform::Of(label);
    lrt->anchorMin = {0.0f, 0.0f};
    lrt->anchorMax = {1.0f, 1.0f};
    lrt->sizeDelta = {-24.0f, 0.0f};
    auto* text = label->AddComponent<engine::ui::Text>();
    text->fontSize = 26;
    text->color = {1.0f, 1.0f, 1.0f, 1.0f};
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    m_banner = banner;
    m_text = text;
    return banner;
}

void SaveNoticeBanner::Update()
{
    auto& world = engine::World::Current();
    std::string notice = world.Store().SaveNotice();
    // How the save was opened is told for the first seconds of the run, unless saving fails.
    constexpr double kOpeningNoticeSeconds = 8.0;
    // A failing save takes precedence over the opening notice. Once time reaches 8 the notice
    // turns empty, differs from m_shown, and the banner is hidden below.
    if (notice.empty() && world.GetTime().time < kOpeningNoticeSeconds)
    {
        notice = world.Store().OpeningNotice();
    }
    if (notice == m_shown)
    {
        return;
    }
    engine::GameObject* banner = Banner();
    if (!banner)
    {
        return;
    }
    // Recorded only once a banner exists, so a missing layer node means another try on the next
    // Update.
    m_shown = notice;
    if (m_text)
    {
        m_text->SetText(notice);
    }
    banner->SetActive(!notice.empty());
    // Kept over views opened later.
    banner->SetAsLastSibling();
}

} // namespace Com::Orvane::Core
