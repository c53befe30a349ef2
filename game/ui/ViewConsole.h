#pragma once
// What the automation console needs of any open view, with no code of the view's own: its bound
// template fields, addressed as VIEW/FIELD (the view's short class name, the field name), clicked,
// typed into and inspected. Below a field, a grid list takes a row index (VIEW/LIST/3) and any other
// node a child path (VIEW/FIELD/CHILD).
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Com::Orvane::Core {

class BasicView;

class ViewConsole
{
  public:
    // The open (shown) view of that short name, or nullptr.
    static BasicView* FindOpenView(const std::string& name);
    // The short names of every open view, the topmost layer's first: one walk for a look that asks
    // about several.
    static std::vector<std::string> OpenViewNames();
    // The node VIEW/FIELD[/...] names; nullptr with a reason.
    static engine::GameObject* Resolve(const std::string& address, std::string& error);
    // A finger's tap on the element: false with a reason when the view is not open, the field does
    // not exist, or the element is hidden, covered or not interactable.
    static bool Click(const std::string& address, std::string& error);
    static bool Type(const std::string& address, const std::string& text, std::string& error);
    // {"view": name, "fields": {FIELD: {kind, active, interactable, text, sprite, toggle, slider, rows}}}
    static nlohmann::json Inspect(const std::string& name, std::string& error);
    // The path of a node under "MainWindow", as UiConsole addresses it.
    static std::string UiPath(const engine::GameObject* node);
};

} // namespace Com::Orvane::Core
