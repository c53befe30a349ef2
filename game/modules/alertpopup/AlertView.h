#pragma once
// The alert popup: a panel with one line of text, sized to the text, that slides up 80 units in
// about 0.2 s and closes itself after showTime seconds of game time, letting the next queued alert
// show. Alert opens and closes it; nothing else should.
#include "engine/core/Object.h"
#include "game/ui/BasicView.h"

#include <string>
#include <vector>

namespace engine::ui {
class RectTransform;
}
namespace Com::Orvane::Core {
class OVText;
}

namespace Com::Orvane::Scripts::Module::AlertPopup {

class AlertView : public Core::ViewOf<AlertView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.AlertPopup.AlertView";

    bool WantsUpdate() const override { return true; }
    void OnInit() override;
    void OnClose() override;
    void FixedUpdate() override;

    // Shows text and sizes every rectangle of sizeItems to it.
    void OnTextInput(const std::string& text);

    engine::Ref<Core::OVText> alertText;
    std::vector<engine::Ref<engine::ui::RectTransform>> sizeItems;
    engine::Ref<engine::ui::RectTransform> content;
    float posY = 300.0f;
    float posYMin = 250.0f;
    float posYMax = 330.0f;
    float showTime = 2.0f;
    float sidePadding = 200.0f;
    float upDownPadding = 40.0f;
    float currTime = 0.0f;

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;

  private:
    void MoveContent();
};

} // namespace Com::Orvane::Scripts::Module::AlertPopup
