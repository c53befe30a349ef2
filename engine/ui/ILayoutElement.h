#pragma once
// A component that knows the size its content wants (texts); layout groups and fitters ask it.
namespace engine::ui {

class ILayoutElement
{
  public:
    virtual ~ILayoutElement() = default;
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight() const = 0;
};

} // namespace engine::ui
