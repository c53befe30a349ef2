#include "game/ui/OVButton.h"

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ui/AudioManager.h"
#include "game/ui/OVText.h"

#include <nlohmann/json.hpp>

namespace Com::Orvane::Core {

void OVButton::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    Button::Deserialize(fields, context);
    isPlayerSound = fields.value("isPlayerSound", isPlayerSound);
    if (auto it = fields.find("Text"); it != fields.end() && it->is_string())
    {
        if (engine::GameObject* node = context.Find(it->get<std::string>()))
        {
            Text = node->GetComponent<OVText>();
        }
    }
}

void OVButton::Awake()
{
    Button::Awake();
    if (m_created)
    {
        return;
    }
    m_created = true;
    _btnBg = GetGameObject().GetComponent<engine::ui::Image>();
    if (engine::ui::Image* bg = _btnBg.Get())
    {
        _defaultImageColor = bg->color;
    }
    onClick.Add(engine::Listen(this, &OVButton::SelfOnClick));
}

void OVButton::SetParamCallFunc(OnClickParam f, std::any param)
{
    _onClickFuncParam = std::move(f);
    _param = std::move(param);
}

void OVButton::OnPointerClick(engine::ui::PointerEventData& e)
{
    // Without a disabled callback, or on an inactive button, the press goes on to the base class.
    if (!Interactable() && IsActiveAndEnabled() && _onDisabledClickFunc)
    {
        _onDisabledClickFunc();
        return;
    }
    Button::OnPointerClick(e);
}

void OVButton::SelfOnClick()
{
    if (isPlayerSound)
    {
        AudioManager::Instance().Play("ClickSound");
    }
    if (_onGuideClickFunc)
    {
        _onGuideClickFunc();
    }
    if (_onClickFunc)
    {
        _onClickFunc();
    }
    if (_onClickFuncParam)
    {
        // The parameter is passed as a copy, so it stays available for later clicks.
        _onClickFuncParam(_param);
    }
}

void OVButton::SetEnable(bool enable)
{
    if (Interactable() == enable)
    {
        return;
    }
    SetInteractable(enable);
    if (engine::ui::Image* bg = _btnBg.Get())
    {
        bg->color = enable ? _defaultImageColor : _disableColor;
    }
}

} // namespace Com::Orvane::Core
