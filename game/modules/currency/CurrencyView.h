#pragma once
// The exchange window on Menu: coins into the exchange currency at the rate of the player's
// currency level, the amount typed or picked with min, max, sub and add.
#include "engine/core/Object.h"
#include "game/numbers/AlphasInt.h"
#include "game/ui/BasicView.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
}
namespace engine::ui {
class InputField;
}
namespace Com::Orvane::Core {
class OVButton;
class OVText;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::Currency {

class CurrencyView : public Core::ViewOf<CurrencyView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Currency.CurrencyView";
    // Seconds the effect shows after an exchange.
    static constexpr float EffectTime = 1.2f;

    void OnInit() override;
    void OnRefresh(Core::IViewData* data) override;

    void Initialize();
    void EndEffect();

    engine::Ref<engine::GameObject> effect;
    engine::Ref<Core::OVText> m_GoldChangeText, m_GoldText;
    engine::Ref<engine::ui::InputField> m_WordInput;
    engine::Ref<Core::OVButton> m_MinButton, m_MaxButton, m_SubButton, m_AddButton, m_ChangeButton,
        m_CloseButton;
    int64_t changeNum = 1;
    Core::Utils::AlphasInt maxChangeNum;
    int64_t Ratio = 0;
    // The coins the chosen amount costs.
    Core::Utils::AlphasInt _curGold;
    bool effectWorking = false;

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;

  private:
    void OnInputChanged(const std::string& text);
    void SetAmount(const std::string& text);
    void OnMin();
    void OnMax();
    void OnSub();
    void OnAdd();
    void OnChange();
    void OnCloseClick();

    int m_effectRun = 0;
};

} // namespace Com::Orvane::Scripts::Module::Currency
