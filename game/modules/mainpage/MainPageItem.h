#pragma once
// The main page's list entries: a feature button (icon, caption, red-dot key and an optional
// counter) and a boost badge (icon and caption). Both copy themselves with their node, since the
// page builds them from templates inside its own.
#include "engine/scene/Component.h"
#include "engine/ui/UiClone.h"

#include <string>

namespace engine::ui {
class Image;
}
namespace Com::Orvane::Core {
class OVButton;
class OVText;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::MainPage {

class MainPageItem : public engine::Component, public engine::ui::ICloneable
{
  public:
    const char* TypeName() const override { return "MainPageItem"; }
    bool WantsUpdate() const override { return false; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void CopyTo(engine::Component& copy, const engine::ui::CloneMap& map) const override;

    // The counter; hidden until a number is set.
    void SetNum(const std::string& value);
    // Takes the counter away (`Num` reads empty).
    void HideNum();
    std::string Num() const;

    int m_ID = 0;
    engine::Ref<engine::ui::Image> m_Image;
    engine::Ref<Core::OVText> m_SystemName;
    engine::Ref<engine::GameObject> m_RedPoint;
    std::string m_ItemName;
    engine::Ref<engine::GameObject> num;
    engine::Ref<Core::OVButton> button;
};

class BuffItem : public engine::Component, public engine::ui::ICloneable
{
  public:
    const char* TypeName() const override { return "BuffItem"; }
    bool WantsUpdate() const override { return false; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void CopyTo(engine::Component& copy, const engine::ui::CloneMap& map) const override;

    // Sets the caption and, when imgPath is not empty, the icon.
    void OnRest(const std::string& Num, const std::string& imgPath);

    int buffID = 0;
    engine::Ref<engine::ui::Image> img;
    engine::Ref<Core::OVText> txt;
};

} // namespace Com::Orvane::Scripts::Module::MainPage
