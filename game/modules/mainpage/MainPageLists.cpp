/*
 * Small steps the page's parts share: setting a text or a node's visibility through a reference
 * that may be empty, sending a click out on the event bus, and turning a template into a live list
 * entry.
 */
#include "game/modules/mainpage/MainPageLists.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiClone.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/mainpage/MainPageEvent.h"
#include "game/ui/OVText.h"

namespace Com::Orvane::Scripts::Module::MainPage {

void SetText(const engine::Ref<Core::OVText>& t, const std::string& value)
{
    if (auto* p = t.Get())
    {
        p->SetText(value);
    }
}

void SetShown(engine::Component* c, bool shown)
{
    if (c)
    {
        c->GetGameObject().SetActive(shown);
    }
}

void RaiseClick(int id)
{
    MainPageEvent e(MainPageEvent::CLICK);
    // The cast is unchecked, so an id with no ClickEnum name still goes out as its number.
    e.ClickID = static_cast<ClickEnum>(id);
    Core::EventBus::GetDispatcher().DispatchEvent(e);
}

engine::GameObject* CloneEntry(engine::GameObject* templ, engine::GameObject* list, const std::string& name)
{
    engine::GameObject* node = engine::ui::CloneTree(templ, list);
    if (!node)
    {
        return nullptr;
    }
    node->SetName(name);
    node->SetAsLastSibling();
    auto* rt = engine::ui::RectTransform::Of(node);
    glm::vec3 p = rt->AnchoredPosition3D();
    rt->SetAnchoredPosition3D({p.x, p.y, 0.0f});
    node->GetTransform().SetLocalScale(glm::vec3(1.0f));
    // Switched on last, once name, order, position and scale are set.
    node->SetActive(true);
    return node;
}

} // namespace Com::Orvane::Scripts::Module::MainPage
