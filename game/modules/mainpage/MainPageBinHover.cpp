#include "game/modules/mainpage/MainPageBinHover.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/modules/mainpage/MainPageView.h"

namespace Com::Orvane::Scripts::Module::MainPage {

namespace {
MainPageView* PageOf(engine::GameObject& node)
{
    for (engine::GameObject* n = &node; n; n = n->Parent())
    {
        if (auto* v = n->GetComponent<MainPageView>())
        {
            return v;
        }
    }
    return nullptr;
}
} // namespace

void MainPageBinHover::OnPointerEnter(engine::ui::PointerEventData& /*e*/)
{
    if (auto* page = PageOf(GetGameObject()))
    {
        page->OnButtonEnter(&GetGameObject());
    }
}

void MainPageBinHover::OnPointerExit(engine::ui::PointerEventData& e)
{
    // A finger lifted over the bin has not left it: the sell rule still has to see it there.
    auto* rt = GetGameObject().GetComponent<engine::ui::RectTransform>();
    auto* canvas = GetGameObject().GetComponentInParent<engine::ui::Canvas>();
    if (rt && canvas && rt->WorldRect().Contains(canvas->ScreenToCanvas(e.position)))
    {
        return;
    }
    if (auto* page = PageOf(GetGameObject()))
    {
        page->OnButtonExit(&GetGameObject());
    }
}

} // namespace Com::Orvane::Scripts::Module::MainPage
