/*
 * Runs the tabs of the profile popup. BindFields resolves the widgets, OnInit ties them to
 * handlers, and each opening passes through OnRefresh, which starts on the player page. Page
 * changes meet in LoadPage, which compares against currLoadPage to see whether there is anything
 * to do; closing unloads the pages and sets it back to None. A tab handler reacts only to being
 * switched on, so a tab going off loads nothing.
 */
#include "game/modules/informationpage/InformationPageView.h"

#include "engine/resources/TemplateFields.h"
#include "engine/scene/GameObject.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/informationpage/InsideHonourPageView.h"
#include "game/modules/informationpage/InsidePlayerInfoPageView.h"
#include "game/modules/informationpage/InsideSettingPageView.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVToggle.h"
#include "game/ui/ViewEvent.h"

namespace Com::Orvane::Scripts::Module::InformationPage {

void InformationPageView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    playerInfoToggle = engine::FieldComponent<Core::OVToggle>(context, fields, "playerInfoToggle");
    honourToggle = engine::FieldComponent<Core::OVToggle>(context, fields, "honourToggle");
    settingToggle = engine::FieldComponent<Core::OVToggle>(context, fields, "settingToggle");
    playerInfoPage = engine::FieldComponent<InsidePlayerInfoPageView>(context, fields, "playerInfoPage");
    honourPage = engine::FieldComponent<InsideHonourPageView>(context, fields, "honourPage");
    settingPage = engine::FieldComponent<InsideSettingPageView>(context, fields, "settingPage");
    closeButton = engine::FieldComponent<Core::OVButton>(context, fields, "closeButton");
}

void InformationPageView::OnInit()
{
    if (auto* t = playerInfoToggle.Get())
    {
        t->onValueChanged.Add(engine::Listen(this, &InformationPageView::OnPlayerToggle));
    }
    if (auto* t = honourToggle.Get())
    {
        t->onValueChanged.Add(engine::Listen(this, &InformationPageView::OnHonourToggle));
    }
    if (auto* t = settingToggle.Get())
    {
        t->onValueChanged.Add(engine::Listen(this, &InformationPageView::OnSettingToggle));
    }
    if (auto* b = closeButton.Get())
    {
        b->SetOnClickFunc([] {
            Core::EventBus::GetDispatcher().DispatchEvent(
                Core::ViewEvent(Core::ViewEvent::CLOSE, Core::ViewType::Of<InformationPageView>()));
        });
    }
}

void InformationPageView::OnRefresh(Core::IViewData* /*data*/)
{
    // Reset first: LoadPage returns early when the requested page equals currLoadPage, and the
    // player page would not be filled again.
    currLoadPage = None;
    if (auto* t = playerInfoToggle.Get())
    {
        // Already on from the last opening: no change to announce, so load the page directly.
        t->SetIsOn(true);
    }
    // If switching the tab on has already loaded the page through OnPlayerToggle, this call finds
    // currLoadPage equal and returns at once.
    LoadPage(PlayerPage);
}

void InformationPageView::OnClose()
{
    UnloadPages();
    currLoadPage = None;
}

// Stops the player and honour pages from following the player model. The settings page keeps its
// listeners while hidden; its m_wired flag prevents a second set.
void InformationPageView::UnloadPages()
{
    if (auto* p = playerInfoPage.Get())
    {
        p->Unload();
    }
    if (auto* p = honourPage.Get())
    {
        p->Unload();
    }
}

void InformationPageView::LoadPage(int page)
{
    if (page == currLoadPage)
    {
        return;
    }
    UnloadPages();
    // Ordered as the Page values minus one: HonourPage is 2 and sits at index 1.
    engine::GameObject* nodes[] = {
        playerInfoPage ? &playerInfoPage->GetGameObject() : nullptr,
        honourPage ? &honourPage->GetGameObject() : nullptr,
        settingPage ? &settingPage->GetGameObject() : nullptr,
    };
    for (auto* n : nodes)
    {
        if (n)
        {
            n->SetActive(false);
        }
    }
    // Recorded before the check below, so a page out of range or not bound leaves the bound pages
    // hidden and still counts as loaded.
    currLoadPage = page;
    if (page < PlayerPage || page > SettingPage || !nodes[page - 1])
    {
        return;
    }
    nodes[page - 1]->SetActive(true);
    switch (page)
    {
    case PlayerPage:
        playerInfoPage->Load();
        break;
    case HonourPage:
        honourPage->Load();
        break;
    case SettingPage:
        settingPage->Load();
        break;
    default:
        break;
    }
}

void InformationPageView::OnPlayerToggle(bool on)
{
    if (on)
    {
        LoadPage(PlayerPage);
    }
}

void InformationPageView::OnHonourToggle(bool on)
{
    if (on)
    {
        LoadPage(HonourPage);
    }
}

void InformationPageView::OnSettingToggle(bool on)
{
    if (on)
    {
        LoadPage(SettingPage);
    }
}

} // namespace Com::Orvane::Scripts::Module::InformationPage
