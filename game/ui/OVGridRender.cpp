/*
 * Turns pointer events into either a click or a long press, and guards the cell's hooks against
 * repeated calls. A press stores its start time, Update compares it with the world clock, and
 * release or exit ends the wait. A fired long press leaves its flag set through the release, so
 * the click that follows is dropped.
 */
#include "game/ui/OVGridRender.h"

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace Com::Orvane::Core {

void OVGridRender::Awake()
{
    RunSetUp();
}

void OVGridRender::RunSetUp()
{
    if (!m_setUpDone)
    {
        // Set before the hook, so a RunSetUp call from inside OnCreate does not run it again.
        m_setUpDone = true;
        OnCreate();
    }
}

void OVGridRender::SetData(const GridItem& data)
{
    // Binding an equal item again skips OnSetData; Invalidate empties the binding, so the next
    // non-null item gets through.
    if (data != m_renderData)
    {
        m_renderData = data;
        OnSetData(data);
    }
}

void OVGridRender::OnPointerDown(engine::ui::PointerEventData& /*e*/)
{
    m_curPointDownTime = GetGameObject().GetWorld().GetTime().time;
    m_isStartPress = true;
    m_longPressTrigger = false;
}

void OVGridRender::OnPointerUp(engine::ui::PointerEventData& /*e*/)
{
    m_isStartPress = false;
}

void OVGridRender::OnPointerExit(engine::ui::PointerEventData& /*e*/)
{
    m_isStartPress = false;
    m_longPressTrigger = false;
}

void OVGridRender::Update()
{
    if (m_isStartPress && !m_longPressTrigger &&
        GetGameObject().GetWorld().GetTime().time > m_curPointDownTime + m_longPressTime)
    {
        m_longPressTrigger = true;
        m_isStartPress = false;
        if (onPointerLongPress)
        {
            onPointerLongPress(this);
        }
    }
}

void OVGridRender::OnPointerClick(engine::ui::PointerEventData& /*e*/)
{
    auto* es = GetGameObject().GetWorld().Find<engine::ui::EventSystem>();
    // The click's own pointer is already up: any pointer still down is a second touch.
    if ((es && es->PointersDown() > 0) || m_longPressTrigger)
    {
        return;
    }
    if (onPointerClick)
    {
        onPointerClick(this);
    }
}

} // namespace Com::Orvane::Core
