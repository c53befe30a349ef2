/*
 * Hands out shared scene objects from one State kept in the current engine world. Fixed anchors go
 * through Anchor(), which looks an object up by name when its slot is empty; page objects and the
 * music source are plain slots that hold whatever the last setter call stored.
 */
#include "game/core/CommonObjects.h"

#include "engine/core/World.h"

namespace Com::Orvane::Core {

CommonObjects::State& CommonObjects::GetState()
{
    return engine::World::Current().Get<State>();
}

// slot is a reference into State, so a found object is kept for later calls. When the search finds
// nothing the slot stays empty, the caller gets null and the next call searches again.
engine::GameObject* CommonObjects::Anchor(engine::Ref<engine::GameObject>& slot, const char* name)
{
    if (!slot)
    {
        slot = engine::GameObject::Find(name);
    }
    return slot.Get();
}

engine::GameObject* CommonObjects::Root()
{
    return Anchor(GetState().root, "Root");
}
engine::GameObject* CommonObjects::UIBackgrounds()
{
    return Anchor(GetState().uiBackgrounds, "UIBackgrounds");
}
engine::GameObject* CommonObjects::MainWindow()
{
    return Anchor(GetState().mainWindow, "MainWindow");
}
engine::GameObject* CommonObjects::RoadCamera()
{
    return Anchor(GetState().roadCamera, "RoadCamera");
}
engine::GameObject* CommonObjects::MainCamera()
{
    return Anchor(GetState().mainCamera, "Main Camera");
}
engine::GameObject* CommonObjects::UICamera()
{
    return Anchor(GetState().uiCamera, "UICamera");
}
engine::GameObject* CommonObjects::UICameraBg()
{
    return Anchor(GetState().uiCameraBg, "UIBackgroundCamera");
}

// Unlike the anchors, this slot has no name search behind it, so it reads null until
// SetMainPageView() has run in this world.
engine::GameObject* CommonObjects::GetMainPageView()
{
    return GetState().mainPageView.Get();
}
void CommonObjects::SetMainPageView(engine::GameObject* o)
{
    GetState().mainPageView = o;
}
engine::GameObject* CommonObjects::LevelBar()
{
    return GetState().levelBar.Get();
}
void CommonObjects::SetLevelBar(engine::GameObject* o)
{
    GetState().levelBar = o;
}
engine::GameObject* CommonObjects::CoinsTextArea()
{
    return GetState().coinsTextArea.Get();
}
void CommonObjects::SetCoinsTextArea(engine::GameObject* o)
{
    GetState().coinsTextArea = o;
}
engine::GameObject* CommonObjects::DiamondsTextArea()
{
    return GetState().diamondsTextArea.Get();
}
void CommonObjects::SetDiamondsTextArea(engine::GameObject* o)
{
    GetState().diamondsTextArea = o;
}

engine::Object* CommonObjects::BGM()
{
    return GetState().bgm.Get();
}
void CommonObjects::SetBGM(engine::Object* source)
{
    GetState().bgm = source;
}

} // namespace Com::Orvane::Core
