#pragma once
// The component on the root node of every view. Its activation hook (the root becoming active) and
// deactivation hook drive the open-view count, the open-layer set and the preview-camera loan.
// The count and its callback lists belong to the world, as every other game singleton does.
#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "game/core/Controller.h"
#include "game/ui/LayerEnum.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Com::Orvane::Core {

class IViewData;
class UIInfoCamera;
class UIBackground;

class Base : public engine::Component
{
  public:
    // The world's open-view count and its callbacks.
    struct Counter
    {
        int openViewNum = 0;
        engine::Delegate<> onAllViewClosed;
        engine::Delegate<int> onViewChanged;
    };

    bool WantsUpdate() const override { return false; }
    void OnEnable() override { SetActive(true); }
    void OnDisable() override { SetActive(false); }
    void Deserialize(const nlohmann::json& fields, const engine::TemplateContext& context) override;

    virtual void OnInit() {}
    virtual void OnRefresh(IViewData* /*data*/) {}
    virtual void OnClose() {}
    virtual void OnMove() {}
    engine::GameObject* RootNode();
    virtual void SetViewVisible(bool /*active*/) {}

    static void OnAllViewClosed(engine::Listener<> callback);
    static void OnViewChanged(engine::Listener<int> callback);
    static void UnViewChanged(const engine::Listener<int>& callback);
    static int OpenViewNum();
    static void SetOpenViewNum(int value);

    void Init();
    void Close();
    void SetActive(bool flag);
    void Init3DModelCamera();
    void Leave3DModelCamera();

    engine::Ref<UIInfoCamera> seeCamera;
    engine::Ref<UIBackground> uibg;
    bool has3DModel = false;
    bool isBackground = false;
    bool uibgInited = false;
    LayerEnum LayerName = LayerEnum::BackGround;
    bool countInView = true;
    bool IsActive = false;
    int currOpenNum = 0;

  private:
    void ViewCountChanged(int count);
    engine::Ref<engine::GameObject> _rootNode;
};

} // namespace Com::Orvane::Core
