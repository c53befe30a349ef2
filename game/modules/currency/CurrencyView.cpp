/*
 * Drives the exchange window. Amounts from the buttons and from typing meet in OnInputChanged,
 * which updates changeNum and its cost _curGold together; the buttons get there through SetAmount,
 * which writes the input field first. OnChange passes changeNum to CurrencyModel::Exchange and,
 * when that succeeds, plays the effect and resets the window through Initialize. OnInit wires only
 * widgets that are already bound, so BindFields has to come first.
 */
#include "game/modules/currency/CurrencyView.h"

#include "engine/resources/TemplateFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "game/core/EventDispatcher.h"
#include "game/core/LanguageManager.h"
#include "game/modules/alertpopup/Alert.h"
#include "game/modules/currency/CurrencyModel.h"
#include "game/numbers/MeasureUtils.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVText.h"
#include "game/ui/ViewEvent.h"

namespace Com::Orvane::Scripts::Module::Currency {

using Core::Utils::AlphasInt;
using Core::Utils::MeasureUtils;

void CurrencyView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    effect = engine::Ref<engine::GameObject>(context.FindField(fields, "effect"));
    m_GoldChangeText = engine::FieldComponent<Core::OVText>(context, fields, "m_GoldChangeText");
    m_GoldText = engine::FieldComponent<Core::OVText>(context, fields, "m_GoldText");
    m_WordInput = engine::FieldComponent<engine::ui::InputField>(context, fields, "m_WordInput");
    m_MinButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_MinButton");
    m_MaxButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_MaxButton");
    m_SubButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_SubButton");
    m_AddButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_AddButton");
    m_ChangeButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_ChangeButton");
    m_CloseButton = engine::FieldComponent<Core::OVButton>(context, fields, "m_CloseButton");
}

void CurrencyView::OnInit()
{
    if (auto* input = m_WordInput.Get())
    {
        input->onValueChanged.Add(engine::Listen(this, &CurrencyView::OnInputChanged));
    }
    // Each ref is tested on its own, so a template that lacks one button still gets the others
    // wired.
    auto wire = [this](const engine::Ref<Core::OVButton>& b, void (CurrencyView::*fn)()) {
        if (auto* button = b.Get())
        {
            button->SetOnClickFunc([this, fn] { (this->*fn)(); });
        }
    };
    wire(m_MinButton, &CurrencyView::OnMin);
    wire(m_MaxButton, &CurrencyView::OnMax);
    wire(m_SubButton, &CurrencyView::OnSub);
    wire(m_AddButton, &CurrencyView::OnAdd);
    wire(m_ChangeButton, &CurrencyView::OnChange);
    wire(m_CloseButton, &CurrencyView::OnCloseClick);
}

void CurrencyView::OnRefresh(Core::IViewData* /*data*/)
{
    EndEffect();
    Initialize();
}

void CurrencyView::Initialize()
{
    // The rate and the maximum are read anew on each refresh and after each successful exchange.
    // Ratio must be set before SetAmount, whose handler multiplies by it.
    Ratio = CurrencyModel::Ratio();
    changeNum = 1;
    _curGold = AlphasInt(Ratio);
    maxChangeNum = CurrencyModel::MaxChangeNum();
    SetAmount("1");
    if (auto* t = m_GoldChangeText.Get())
    {
        t->SetText(MeasureUtils::ShowAmount(Ratio));
    }
    if (auto* t = m_GoldText.Get())
    {
        t->SetText(MeasureUtils::ShowAmount(_curGold.Body()));
    }
}

void CurrencyView::SetAmount(const std::string& text)
{
    if (auto* input = m_WordInput.Get())
    {
        // This may already run OnInputChanged through the listener. Running it twice with the same
        // text is harmless, as it computes its values from the text and Ratio alone.
        input->SetText(text);
    }
    // The input announces only a change; the values follow the text either way.
    OnInputChanged(text);
}

void CurrencyView::OnInputChanged(const std::string& text)
{
    auto amount = CurrencyModel::ParseAmount(text);
    // Text that does not parse, such as a field emptied while typing, keeps the last amount, cost
    // and label.
    if (!amount)
    {
        return;
    }
    changeNum = *amount;
    // An amount of 3 at a Ratio of 500 costs 1500.
    _curGold = AlphasInt(changeNum) * AlphasInt(Ratio);
    if (auto* t = m_GoldText.Get())
    {
        t->SetText(MeasureUtils::ShowAmount(_curGold.Body()));
    }
}

void CurrencyView::OnMin()
{
    SetAmount("1");
}

void CurrencyView::OnMax()
{
    // With less than one unit's coins the amount stays 1, and the exchange says what is short.
    SetAmount(maxChangeNum < AlphasInt(1) ? std::string("1") : maxChangeNum.Body());
}

void CurrencyView::OnSub()
{
    // 2 steps down to 1 and 1 stays, so the button cannot reach 0.
    if (changeNum >= 2)
    {
        SetAmount(std::to_string(changeNum - 1));
    }
}

void CurrencyView::OnAdd()
{
    // The test is on the amount before the step: with a maximum of 5, 4 becomes 5 and 5 stays.
    if (AlphasInt(changeNum) < maxChangeNum)
    {
        SetAmount(std::to_string(changeNum + 1));
    }
}

void CurrencyView::OnChange()
{
    // A typed text that is no amount leaves changeNum at the last one; exchanging that would
    // not be what the field shows.
    auto* input = m_WordInput.Get();
    // ParseAmount gives an optional, and an empty one is unequal to every number, so this one
    // comparison catches both unreadable text and a different amount.
    if (input && CurrencyModel::ParseAmount(input->text()) != changeNum)
    {
        AlertPopup::Alert::Show(Core::LanguageManager::Instance().Text("alert_exchange_amount"));
        return;
    }
    // After a refused exchange the typed amount stays in the field and no effect plays.
    if (!CurrencyModel::Exchange(changeNum))
    {
        return;
    }
    if (auto* fx = effect.Get())
    {
        // Hidden and shown again, so a second exchange restarts it.
        fx->SetActive(false);
        fx->SetActive(true);
        effectWorking = true;
        // Only the latest exchange's timer ends the effect.
        int run = ++m_effectRun;
        // With exchanges at 0 s and 1 s, the first timer fires at 1.2 s holding run 1 while
        // m_effectRun is 2, so it does nothing; the second ends the effect at 2.2 s.
        Invoke(
            [self = engine::Ref<CurrencyView>(this), run] {
                if (self && self->m_effectRun == run)
                {
                    self->EndEffect();
                }
            },
            EffectTime);
    }
    Initialize();
}

// OnRefresh calls this too, so a window opened again does not start with the effect of an earlier
// exchange.
void CurrencyView::EndEffect()
{
    effectWorking = false;
    if (auto* fx = effect.Get())
    {
        fx->SetActive(false);
    }
}

void CurrencyView::OnCloseClick()
{
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::CLOSE, Core::ViewType::Of<CurrencyView>()));
}

} // namespace Com::Orvane::Scripts::Module::Currency
