#pragma once
// A one-line editable text: a click selects it, keyboard text from the backend is inserted at the
// caret, Backspace removes the character before it, Submit (Enter) reports the text and ends editing.
#include "engine/core/Delegate.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace engine::ui {

class Text;

class InputField : public Selectable, public IPointerClickHandler
{
  public:
    const char* TypeName() const override { return "InputField"; }
    void Deserialize(const nlohmann::json& fields, const TemplateContext& context) override;

    Ref<Text> textComponent;
    Ref<Text> placeholder;
    // Characters (code points); 0 = no limit.
    int characterLimit = 0;

    const std::string& text() const { return m_text; }
    void SetText(std::string value);
    // Caret as a count of code points from the start.
    int CaretPosition() const { return m_caret; }
    void SetCaretPosition(int caret);
    bool IsFocused() const;

    Delegate<const std::string&> onValueChanged;
    Delegate<const std::string&> onSubmit;
    Delegate<const std::string&> onEndEdit;

    void InsertText(const std::string& utf8);
    void Backspace();
    void Submit();
    void OnDeselect();
    void OnPointerClick(PointerEventData& e) override;
    void Select();

  private:
    void ShowText();
    int Length() const;

    std::string m_text;
    int m_caret = 0;
};

} // namespace engine::ui
