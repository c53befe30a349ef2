#pragma once
// The game's text: an initial text, an optional global translator for every new text, and sizing of
// its own rectangle (and a second one) to the text's preferred size.
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace Com::Orvane::Core {

class OVText : public engine::ui::Text
{
  public:
    using Parser = std::function<std::string(const std::string&)>;

    const char* TypeName() const override { return "OVText"; }
    void Awake() override;
    void CopyTo(engine::Component& copy, const engine::ui::CloneMap& map) const override;
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;

    const std::string& text() const { return Text::text(); }
    void SetText(std::string value);
    static void RegisterTextParser(Parser parser);
    static Parser& ParserFunc();
    // A unique identity of the widget.
    long long id() const { return m_id; }
    void autoLayout();

    bool bNeedInitText = true;
    std::string m_lanText;
    // The language table's key of the shown text; m_lanText is its English text and the fallback.
    std::string m_textKey;
    bool isAutoLayout = false;
    bool isWidthVariable = false;
    float maxWidth = 0.0f;
    float widthSpace = 0.0f;
    float heightSpace = 0.0f;
    engine::Ref<engine::GameObject> obj;

  private:
    long long m_id = 0;
};

} // namespace Com::Orvane::Core
