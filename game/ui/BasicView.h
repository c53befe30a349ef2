#pragma once
// Base of every view class. A view names its class once (FullName) and is registered with
// RegisterView<T>() from its module's register function; its widget fields are bound by path from its
// template in BindFields.
#include "game/ui/Base.h"
#include "game/ui/ViewType.h"

#include "engine/core/Object.h"

#include <string>
#include <utility>
#include <vector>

namespace Com::Orvane::Core {

class BasicView : public Base
{
  public:
    // The dotted full name of the object's own view class.
    virtual const char* ViewFullName() const = 0;
    const char* TypeName() const override { return ViewFullName(); }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;

    void Refresh(IViewData* data) { OnRefresh(data); }
    void ViewAnimation(ViewMoveEnum type);

    // The template fields that name nodes of the view, by field name (a list field gives one
    // entry per node, "field/0", "field/1", ...): what the console clicks and inspects.
    const std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>>& BoundFields() const
    {
        return m_boundFields;
    }

    ViewMoveEnum moveType = ViewMoveEnum::None;
    bool isFullScene = true;
    bool isOpposition = false;
    int m_Deep = 0;
    bool needForCheck = false;

  private:
    std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> m_boundFields;

  protected:
    // Views read their own template fields (widgets by path) here.
    virtual void BindFields(const nlohmann::json& /*fields*/, const engine::TemplateContext& /*context*/) {}
};

// The usual base of a concrete view: fills in the class name.
template <typename Derived> class ViewOf : public BasicView
{
  public:
    const char* ViewFullName() const override { return Derived::FullName; }
};

} // namespace Com::Orvane::Core
