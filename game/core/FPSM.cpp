#include "game/core/FPSM.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Com::Orvane::Core {

namespace {
engine::ui::Text* TextAt(const nlohmann::json& fields, const char* name,
                         const engine::TemplateContext& context)
{
    auto it = fields.find(name);
    if (it == fields.end() || !it->is_string())
    {
        return nullptr;
    }
    engine::GameObject* node = context.Find(it->get<std::string>());
    return node ? node->GetComponent<engine::ui::Text>() : nullptr;
}
} // namespace

void FPSM::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    _updateInterval = fields.value("_updateInterval", _updateInterval);
    if (auto* t = TextAt(fields, "F_label", context))
    {
        F_label = t;
    }
    if (auto* t = TextAt(fields, "M_label", context))
    {
        M_label = t;
    }
}

void FPSM::Start()
{
    _timeLeft = _updateInterval;
    InvokeRepeating([this] { CallAndroid(); }, 2.0f, 2.0f);
}

void FPSM::Update()
{
    const engine::Time& time = GetGameObject().GetWorld().GetTime();
    // A frame that took no game time (time scale 0) has no rate; counting it would show NaN or inf.
    if (time.deltaTime <= 0.0f)
    {
        return;
    }
    _timeLeft -= time.deltaTime;
    _accum += time.timeScale / time.deltaTime;
    ++_frames;
    // Frame times like 0.02 are not exact in float: fifty of them leave a few 1e-7 s over, which
    // must not push the readout to the fifty-first frame.
    constexpr float kRounding = 1e-5f;
    if (_timeLeft <= kRounding)
    {
        if (engine::ui::Text* label = F_label.Get())
        {
            label->SetText(fmt::format("{:.2f}FPS", _accum / static_cast<float>(_frames)));
        }
        _timeLeft = _updateInterval;
        _accum = 0.0f;
        _frames = 0;
    }
}

void FPSM::CallAndroid()
{
    if (engine::ui::Text* label = M_label.Get())
    {
        label->SetText(GetMemory());
    }
}

} // namespace Com::Orvane::Core
