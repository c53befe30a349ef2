#pragma once
// Stretches an image to the main window: to its width, to its height, or to both.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine::ui {
class Image;
}

namespace Com::Orvane::Core {

class ResizeFullScreen : public engine::Component
{
  public:
    enum class FitType
    {
        FitWidth = 0,
        FitHeight = 1,
        FullScreen = 2
    };

    const char* TypeName() const override { return "ResizeFullScreen"; }
    bool WantsUpdate() const override { return false; }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;
    void OnEnable() override { Fit(); }
    void Fit();
    static glm::vec2 SizeFor(FitType mode, glm::vec2 window, glm::vec2 texture);

    FitType fitMode = FitType::FitWidth;
    float defaultWidth = 0.0f;
    float defaultHeight = 0.0f;

  private:
    engine::Ref<engine::ui::Image> image;
    bool m_taken = false;
};

} // namespace Com::Orvane::Core
