/*
 * Handles a value change in a fixed order: click sound when switched on, the callback with its
 * stored parameter, the plain click callback, then the exchange of check mark and target graphic.
 */
#include "game/ui/OVToggle.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/ui/AudioManager.h"

namespace Com::Orvane::Core {

void OVToggle::Awake()
{
    Toggle::Awake();
    // Keeps the listener single when Awake runs again; a second one would run the handler twice
    // per change.
    if (!m_created)
    {
        m_created = true;
        onValueChanged.Add(engine::Listen(this, &OVToggle::SelfOnValueChanged));
    }
}

void OVToggle::SetParamCallFunc(OnToggleChangeParam f, std::any param)
{
    _onToggleChangeParam = std::move(f);
    _param = std::move(param);
}

void OVToggle::SelfOnValueChanged(bool isOn)
{
    if (isOn)
    {
        AudioManager::Instance().Play("ClickSound");
    }
    if (_onToggleChangeParam)
    {
        _onToggleChangeParam(_param, isOn);
    }
    if (OnClickFunc)
    {
        OnClickFunc();
    }
    engine::ui::Graphic* check = graphic.Get();
    if (!check)
    {
        return;
    }
    // One graphic may fill both roles; it is then left to SetActive below alone.
    if (engine::ui::Graphic* target = targetGraphic.Get(); target && target != check)
    {
        target->SetEnabled(!isOn);
    }
    check->GetGameObject().SetActive(isOn);
}

} // namespace Com::Orvane::Core
