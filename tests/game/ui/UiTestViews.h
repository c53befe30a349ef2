/*
 * Lets a test drive views by events and watch the result. Template stores a JSON prefab under the
 * path derived from a view's full name, Open and Close dispatch a ViewEvent for the type, and View
 * looks the instance up by the same full name. A type without a prefab in the resources therefore
 * needs Template before its first Open. The counters live in the cached view, so they add up over
 * closing and reopening.
 */
#pragma once
// Views and a fixture for the UI framework tests: a fresh world with the layers and the view manager
// as start-up makes them, and views whose templates come from the test.
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/core/EventDispatcher.h"
#include "game/ui/BasicView.h"
#include "game/ui/InsideViewManager.h"
#include "game/ui/LayerManager.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Com::Orvane::Scripts::Module::Sample {

// Counts its life-cycle hooks.
class CountingView : public Core::BasicView
{
  public:
    int inits = 0, refreshes = 0, closes = 0;
    std::vector<bool> visible;
    void OnInit() override { ++inits; }
    void OnRefresh(Core::IViewData*) override { ++refreshes; }
    void OnClose() override { ++closes; }
    // Records the value without calling BasicView's own version, so a test can compare the whole
    // history in order.
    void SetViewVisible(bool v) override { visible.push_back(v); }
};

// The static FullName serves code that has only the type, such as View<T>(), while ViewFullName()
// gives the same string through a base pointer.
#define LAPMERGE_TEST_VIEW(Name)                                                                             \
    class Name : public CountingView                                                                         \
    {                                                                                                        \
      public:                                                                                                \
        static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Sample." #Name;                   \
        const char* ViewFullName() const override { return FullName; }                                       \
    };

LAPMERGE_TEST_VIEW(AView)
LAPMERGE_TEST_VIEW(BView)
LAPMERGE_TEST_VIEW(CView)
LAPMERGE_TEST_VIEW(DView)
LAPMERGE_TEST_VIEW(EView)

// The sample view of resources/Prefab/View/Sample, with its widgets bound by path.
class SampleView : public CountingView
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Sample.SampleView";
    const char* ViewFullName() const override { return FullName; }
    engine::Ref<Core::OVButton> closeButton;
    engine::Ref<Core::OVText> title;

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;
};

} // namespace Com::Orvane::Scripts::Module::Sample

class UiWorld : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        using namespace Com::Orvane::Core;
        Com::Orvane::Core::LayerManager::EnsureRoots();
        BasicViewManager::SetInstance<InsideViewManager>();
        // Instance() is the manager installed on the line before, so SetInstance has to come
        // first.
        BasicViewManager::Instance()->Init();
        LayerManager::Instance().initLayer();
    }
    // A template for a test view with the given view flags.
    void Template(const std::string& fullName, nlohmann::json flags = nlohmann::json::object(),
                  bool withCamera = false)
    {
        flags["type"] = fullName;
        // isFullScene is filled in only when the test left it out, whereas has3DModel is
        // overwritten by withCamera whatever the flags say.
        if (!flags.contains("isFullScene"))
        {
            flags["isFullScene"] = false;
        }
        flags["has3DModel"] = withCamera;
        nlohmann::json t = {{"name", Com::Orvane::Core::ViewType{fullName}.ShortName()},
                            {"components", {{{"type", "RectTransform"}}, flags}}};
        // Stored where the manager will look for it, e.g. Prefab/View/Sample/AView for AView.
        world.GetResources().AddText(Com::Orvane::Core::BasicViewManager::GetViewPath({fullName}), t.dump());
    }
    template <typename T>
    void Open(Com::Orvane::Core::LayerEnum layer = Com::Orvane::Core::LayerEnum::Menu,
              std::function<void()> action = {})
    {
        using namespace Com::Orvane::Core;
        ViewEvent e(ViewEvent::OPEN, ViewType::Of<T>(), layer);
        e.action = std::move(action);
        // The event is handled before this returns, so a test may look at the view right after
        // Open.
        EventBus::GetDispatcher().DispatchEvent(e);
    }
    template <typename T> void Close()
    {
        using namespace Com::Orvane::Core;
        EventBus::GetDispatcher().DispatchEvent(ViewEvent(ViewEvent::CLOSE, ViewType::Of<T>()));
    }
    // Null when no instance is cached. A closed view stays cached and is still returned. The cast
    // relies on FullName belonging to T alone.
    template <typename T> T* View()
    {
        return static_cast<T*>(Com::Orvane::Core::BasicViewManager::Instance()->FindView(T::FullName));
    }

    engine::World world;
};
