#pragma once
// What the automation console needs of the UI: elements by path under "MainWindow", scripted
// clicks, typing and scrolling, and the view state for `state`.
#include <nlohmann/json.hpp>

#include <string>

namespace engine {
class GameObject;
}

namespace Com::Orvane::Core {

class UiConsole
{
  public:
    // The node at PATH under the scene node "MainWindow" (inactive nodes included), or nullptr.
    static engine::GameObject* Find(const std::string& path);
    // A tap at the centre of the element through engine::Input (pressed on the next frame, released
    // on the one after, like any tap); false with a reason when the element cannot be clicked.
    static bool Click(const std::string& path, std::string* error = nullptr);
    // Taps this very element (siblings of the same name, as a list's rows are, are told apart).
    static bool Click(engine::GameObject* node, const std::string& path, std::string* error = nullptr);
    static bool Type(const std::string& path, const std::string& text, std::string* error = nullptr);
    static bool Scroll(const std::string& path, float normalized, std::string* error = nullptr);
    // {"views": [{"layer": name, "views": [open views, bottom to top]}, ...] in layer order (layers
    //  with open views only), "openViewNum": n, "layers": [the open-layer set]}
    static nlohmann::json State();
};

} // namespace Com::Orvane::Core
