/*
 * Drives the UI from scripts and reports which views are open. Each action finds its element by
 * path, checks that it is shown and usable, and then acts through the input, the event system or
 * the scroll view. A refused action returns false through Fail, with the reason in the optional
 * error string. State reads the layer nodes and changes nothing.
 */
#include "game/ui/UiConsole.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerWiring.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/BasicView.h"
#include "game/ui/InsideViewManager.h"
#include "game/ui/LayerManager.h"

namespace Com::Orvane::Core {

namespace {
// Returns false in every case, so callers can report and leave in one statement; a null error just
// drops the reason.
bool Fail(std::string* error, std::string why)
{
    if (error)
    {
        *error = std::move(why);
    }
    return false;
}
} // namespace

engine::GameObject* UiConsole::Find(const std::string& path)
{
    engine::GameObject* main = engine::World::Current().GetScene().FindRoot("MainWindow");
    if (!main)
    {
        return nullptr;
    }
    return path.empty() ? main : main->FindChild(path);
}

bool UiConsole::Click(const std::string& path, std::string* error)
{
    return ClickNode(Find(path), path, error);
}

// Goes on only if a raycast at the element's centre reaches the element or one of its descendants,
// such as a button's label. True means the tap was handed to the input, not that the UI has
// reacted to it.
bool UiConsole::ClickNode(engine::GameObject* node, const std::string& path, std::string* error)
{
    if (!node)
    {
        return Fail(error, "no UI element " + path);
    }
    if (!node->ActiveInHierarchy())
    {
        return Fail(error, "UI element " + path + " is not shown");
    }
    auto& es = engine::ui::EventSystem::Current();
    glm::vec2 at = engine::ui::EventSystem::ScreenCenter(node);
    engine::GameObject* hit = es.Raycast(at);
    // With no hit at all, the reason reads "covered by nothing".
    if (!hit || (hit != node && !hit->IsChildOf(node)))
    {
        return Fail(error,
                    "UI element " + path + " is covered by " + (hit ? hit->Path() : std::string("nothing")));
    }
    // The real route: a tap through the world's input, which hands it to the UI before the board.
    glm::vec2 p = engine::ui::PointerWiring::FromUi(engine::World::Current(), at);
    engine::World::Current().Get<engine::Input>().TapAt(p.x, p.y);
    return true;
}

bool UiConsole::Type(const std::string& path, const std::string& text, std::string* error)
{
    engine::GameObject* node = Find(path);
    auto* field = node ? node->GetComponent<engine::ui::InputField>() : nullptr;
    if (!field)
    {
        return Fail(error, "no input field " + path);
    }
    if (!node->ActiveInHierarchy())
    {
        return Fail(error, "input field " + path + " is not shown");
    }
    field->Select();
    auto& es = engine::ui::EventSystem::Current();
    // A field that refuses the selection must not pass the text on to whichever field had it.
    if (es.Selected() != node)
    {
        return Fail(error, "input field " + path + " is not interactable");
    }
    // As selecting all and typing: the text replaces what the field held (a rename opens holding the
    // name).
    field->SetText("");
    es.TextInput(text);
    return true;
}

bool UiConsole::Scroll(const std::string& path, float normalized, std::string* error)
{
    engine::GameObject* node = Find(path);
    auto* scroll = node ? node->GetComponent<engine::ui::ScrollRect>() : nullptr;
    if (!scroll)
    {
        return Fail(error, "no scroll view " + path);
    }
    if (!node->ActiveInHierarchy())
    {
        return Fail(error, "scroll view " + path + " is not shown");
    }
    // Written as a negated range test so that NaN is refused too: every comparison with NaN is
    // false.
    if (!(normalized >= 0.0f && normalized <= 1.0f))
    {
        return Fail(error, "scroll position must be 0..1");
    }
    // A view that scrolls both ways is moved vertically only.
    if (scroll->vertical)
    {
        scroll->SetVerticalNormalizedPosition(normalized);
    }
    else
    {
        scroll->SetHorizontalNormalizedPosition(normalized);
    }
    return true;
}

nlohmann::json UiConsole::State()
{
    // An array rather than an object keyed by layer: a JSON object would sort the layers by name and
    // lose the drawing order.
    nlohmann::json views = nlohmann::json::array();
    // Walks the layers in enum order. For each one, the direct children of its main node come
    // first, then those of its background node; only children that are active in the hierarchy and
    // carry a BasicView are listed.
    for (int i = 0; i < LayerCount; ++i)
    {
        auto layer = static_cast<LayerEnum>(i);
        nlohmann::json list = nlohmann::json::array();
        for (auto* node :
             {LayerManager::Instance().GetLayerNode(layer), LayerManager::Instance().GetBgLayerNode(layer)})
        {
            // The node test sits in the loop condition so that a layer without one of its two
            // nodes is simply passed over.
            for (size_t k = 0; node && k < node->ChildCount(); ++k)
            {
                engine::GameObject* c = node->Child(k);
                auto* view = c->GetComponent<BasicView>();
                if (view && c->ActiveInHierarchy())
                {
                    list.push_back(ViewType{view->ViewFullName()}.ShortName());
                }
            }
        }
        if (!list.empty())
        {
            views.push_back({{"layer", LayerName(layer)}, {"views", list}});
        }
    }
    nlohmann::json layers = nlohmann::json::array();
    for (LayerEnum l : InsideViewManager::LayerList())
    {
        layers.push_back(LayerName(l));
    }
    // The "layers" list comes from InsideViewManager and is independent of the views found above,
    // so the two can differ.
    return {{"views", views}, {"openViewNum", Base::OpenViewNum()}, {"layers", layers}};
}

} // namespace Com::Orvane::Core
