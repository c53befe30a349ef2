/*
 * Defines the events that carry view, layer and mouse requests, with their contents in public
 * fields. A ViewEvent names its view by ViewType and may add data, a parent node, a layer or a
 * callback, depending on the constructor. Fields a constructor does not take keep their defaults,
 * so a handler has to allow for null or empty ones.
 */
#pragma once
// Open and close requests for views, the layer and mouse records of the framework.
#include "engine/core/Object.h"
#include "game/core/Event.h"
#include "game/ui/LayerEnum.h"
#include "game/ui/ViewType.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace Com::Orvane::Core {

// Whatever a view is opened with.
class IViewData
{
  public:
    // Makes the type polymorphic, so a handler holding an IViewData can dynamic_cast it to the
    // concrete class.
    virtual ~IViewData() = default;
};

class ViewData : public IViewData
{
  public:
    std::map<std::string, std::string> viewData;
};

class ViewEvent : public EventOf<ViewEvent>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Core.ViewEvent";
    LAPMERGE_EVENT_TYPE(OPEN, OPEN, VIEW)
    LAPMERGE_EVENT_TYPE(CLOSE, CLOSE, VIEW)

    ViewEvent() = default;
    ViewEvent(const EventType& type, ViewType view) : EventOf(type), ViewType(std::move(view)) {}
    ViewEvent(const EventType& type, struct ViewType view, engine::GameObject* parent)
        : EventOf(type), ViewType(std::move(view)), Parent(parent)
    {
    }
    ViewEvent(const EventType& type, struct ViewType view, LayerEnum layer)
        : EventOf(type), ViewType(std::move(view)), Enuma(layer)
    {
    }
    // The one constructor that sets the callback; it takes neither parent nor layer.
    ViewEvent(const EventType& type, struct ViewType view, std::shared_ptr<IViewData> data,
              std::function<void()> onDone)
        : EventOf(type), ViewType(std::move(view)), ViewData(std::move(data)), action(std::move(onDone))
    {
    }
    ViewEvent(const EventType& type, struct ViewType view, std::shared_ptr<IViewData> data,
              engine::GameObject* parent)
        : EventOf(type), ViewType(std::move(view)), ViewData(std::move(data)), Parent(parent)
    {
    }
    ViewEvent(const EventType& type, struct ViewType view, std::shared_ptr<IViewData> data, LayerEnum layer)
        : EventOf(type), ViewType(std::move(view)), ViewData(std::move(data)), Enuma(layer)
    {
    }

    // The member hides the type of the same name inside this class, hence the `struct` keyword.
    struct ViewType ViewType;
    // Shared, so the data lives as long as any event copy or handler still holds it.
    std::shared_ptr<IViewData> ViewData;
    engine::Ref<engine::GameObject> Parent;
    // Empty unless given; calling an empty std::function throws, so test it first.
    std::function<void()> action;
    // An event made without a layer looks the same as one that asks for BackGround.
    LayerEnum Enuma = LayerEnum::BackGround;
};

class LayerEvent : public EventOf<LayerEvent>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Core.LayerEvent";
    LAPMERGE_EVENT_TYPE(ADD, ADD, GAMEOBJECT)
    LAPMERGE_EVENT_TYPE(DELETE, DELETE, GAMEOBJECT)
    using EventOf::EventOf;

    engine::Ref<engine::GameObject> node;
    std::string LayerName;
};

class MouseEvent : public EventOf<MouseEvent>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Core.MouseEvent";
    LAPMERGE_EVENT_TYPE(CLICK, CLICK, MOUSE)
    using EventOf::EventOf;

    engine::Ref<engine::GameObject> Target;
    engine::Ref<engine::GameObject> CurrentTarget;
    glm::vec3 Position{0.0f};
};

} // namespace Com::Orvane::Core
