#pragma once
// Shows the store's notice ("Progress cannot be saved: disk full") as a banner over every view while
// saving fails, and hides it once saving works again. A save recovered from damage is told there
// for the first seconds of the run.
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class GameObject;
namespace ui {
class Text;
}
} // namespace engine

namespace Com::Orvane::Core {

class SaveNoticeBanner : public engine::Component
{
  public:
    const char* TypeName() const override { return "SaveNoticeBanner"; }
    void Update() override;

    // The banner's text while it is shown; empty while saving works.
    const std::string& Shown() const { return m_shown; }

  private:
    engine::GameObject* Banner();

    std::string m_shown;
    engine::Ref<engine::GameObject> m_banner;
    engine::Ref<engine::ui::Text> m_text;
};

} // namespace Com::Orvane::Core
