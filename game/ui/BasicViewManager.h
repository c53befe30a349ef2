#pragma once
// The view manager: handles ViewEvent.OPEN / CLOSE from the bus, caches every view it created by
// the full name of its class and keeps it for the run. InsideViewManager does the opening.
#include "engine/core/Object.h"
#include "game/ui/LayerEnum.h"
#include "game/ui/ViewEvent.h"

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace Com::Orvane::Core {

class BasicView;

class BasicViewManager : public engine::Object
{
  public:
    BasicViewManager();
    ~BasicViewManager() override = default;

    // The world's manager, or nullptr before SetInstance.
    static BasicViewManager* Instance();
    template <typename T> static void SetInstance()
    {
        if (!Instance())
        {
            Store(std::make_unique<T>());
        }
    }
    template <typename T> static T* GetInstance() { return dynamic_cast<T*>(Instance()); }

    void Init();
    void ViewEventHandler(ViewEvent& e);
    virtual BasicView* CreateView(const ViewType& type, LayerEnum layer) = 0;
    virtual BasicView* CreateView(const ViewType& type, engine::GameObject* parent) = 0;
    virtual void OpenView(ViewEvent& e) = 0;
    void CloseView(ViewEvent& e);
    void Close(BasicView* view);
    void Clear();

    static std::string GetViewPath(const ViewType& type);
    static std::string GetViewId(const ViewType& type);
    static void ReTransform(engine::GameObject* node, glm::vec3 position, glm::vec3 scale);

    BasicView* FindView(const std::string& fullName) const;
    // Views in the order they were first opened.
    std::vector<BasicView*> CachedViews() const;

  protected:
    engine::Ref<BasicView> _basicView;
    std::regex _basicViewRegex;
    std::regex _listItemViewRegex;
    std::vector<std::pair<std::string, engine::Ref<BasicView>>> _basicViews;
    std::vector<std::pair<std::string, engine::Ref<BasicView>>> _oppositionViews;

  private:
    static void Store(std::unique_ptr<BasicViewManager> manager);
};

} // namespace Com::Orvane::Core
