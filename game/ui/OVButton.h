#pragma once
// The game's button: a click sound, plain callbacks (guide first, then the view's, then the one with
// a parameter) and a grey half-transparent look while disabled.
#include "engine/ui/Button.h"

#include <any>
#include <functional>

namespace engine::ui {
class Image;
}

namespace Com::Orvane::Core {

class OVText;

class OVButton : public engine::ui::Button
{
  public:
    using OnClickParam = std::function<void(std::any)>;
    static inline const glm::vec4 _disableColor{0.78431374f, 0.78431374f, 0.78431374f, 0.5019608f};

    const char* TypeName() const override { return "OVButton"; }
    void Awake() override;
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;

    void SetOnClickFunc(std::function<void()> f) { _onClickFunc = std::move(f); }
    void SetOnGuideClickFunc(std::function<void()> f) { _onGuideClickFunc = std::move(f); }
    // Called for a press while the button is disabled, so a greyed button can say why.
    void SetOnDisabledClickFunc(std::function<void()> f) { _onDisabledClickFunc = std::move(f); }
    void OnPointerClick(engine::ui::PointerEventData& e) override;
    void SetParamCallFunc(OnClickParam f, std::any param);
    void SetEnable(bool enable);
    virtual void SelfOnClick();

    bool isPlayerSound = true;
    engine::Ref<OVText> Text;
    engine::Ref<engine::ui::Image> _btnBg;
    glm::vec4 _defaultImageColor{1.0f};

  private:
    std::function<void()> _onClickFunc;
    std::function<void()> _onGuideClickFunc;
    OnClickParam _onClickFuncParam;
    std::function<void()> _onDisabledClickFunc;
    std::any _param;
    bool m_created = false;
};

} // namespace Com::Orvane::Core
