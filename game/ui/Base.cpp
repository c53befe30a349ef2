/*
 * Turns a view root's activation and deactivation into opening and closing steps that share one
 * world-wide record of open views. SetActive passes real changes on to Init or Close, which run
 * the subclass hooks, update the open layers and move the count. Each view stores the count
 * reached at its own opening and compares later counts with it, so it learns when another view
 * opens over it and when that view is gone.
 */
#include "game/ui/Base.h"

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "game/ui/InsideViewManager.h"
#include "game/ui/UIBackground.h"

#include <nlohmann/json.hpp>

namespace Com::Orvane::Core {

namespace {
Base::Counter& Count()
{
    return engine::World::Current().Get<Base::Counter>();
}
} // namespace

void Base::Deserialize(const nlohmann::json& fields, const engine::TemplateContext& /*context*/)
{
    has3DModel = fields.value("has3DModel", has3DModel);
    isBackground = fields.value("isBackground", isBackground);
    countInView = fields.value("countInView", countInView);
}

engine::GameObject* Base::RootNode()
{
    if (!_rootNode)
    {
        _rootNode = &GetGameObject();
    }
    return _rootNode.Get();
}

void Base::OnAllViewClosed(engine::Listener<> callback)
{
    // Removing first keeps a listener that registers twice from being called twice per change.
    Count().onAllViewClosed.Remove(callback);
    Count().onAllViewClosed.Add(std::move(callback));
}
void Base::OnViewChanged(engine::Listener<int> callback)
{
    Count().onViewChanged.Remove(callback);
    Count().onViewChanged.Add(std::move(callback));
}
void Base::UnViewChanged(const engine::Listener<int>& callback)
{
    Count().onViewChanged.Remove(callback);
}

int Base::OpenViewNum()
{
    return Count().openViewNum;
}

void Base::SetOpenViewNum(int value)
{
    Counter& c = Count();
    c.openViewNum = value;
    c.onViewChanged.Invoke(value);
    if (value == 0)
    {
        c.onAllViewClosed.Invoke();
    }
}

void Base::SetActive(bool flag)
{
    // A repeated flag must stop here, or one view would be counted twice.
    if (flag == IsActive)
    {
        return;
    }
    IsActive = flag;
    flag ? Init() : Close();
}

void Base::Init()
{
    if (!uibgInited)
    {
        uibgInited = true;
        if (!uibg)
        {
            uibg = GetGameObject().GetComponentInChildren<UIBackground>(true);
        }
    }
    OnMove();
    OnInit();
    InsideViewManager::SetCurrLayer(LayerName);
    if (countInView)
    {
        SetOpenViewNum(OpenViewNum() + 1);
    }
    // Runs after the count has gone up, so the stored number includes this view. If the first view
    // stores 1 and a second stores 2, the first is told to hide at 2 and to show again when the
    // count returns to 1.
    Init3DModelCamera();
}

void Base::Close()
{
    OnClose();
    InsideViewManager::RemoveLayer(LayerName);
    if (countInView)
    {
        SetOpenViewNum(OpenViewNum() - 1);
    }
    Leave3DModelCamera();
}

void Base::Init3DModelCamera()
{
    currOpenNum = OpenViewNum();
    OnViewChanged(engine::Listen(this, &Base::ViewCountChanged));
    SetViewVisible(true);
}

void Base::Leave3DModelCamera()
{
    currOpenNum = 0;
    UnViewChanged(engine::Listen(this, &Base::ViewCountChanged));
}

void Base::ViewCountChanged(int count)
{
    SetViewVisible(count == currOpenNum);
}

} // namespace Com::Orvane::Core
