#pragma once
// The tutorial's screen on the menu layer: one step at a time, a dialogue, a pointer on a button,
// a pointer on a board object to tap, a hand dragging a vehicle onto its target, or an unlock card.
// Four dim panels around the highlight hole take every touch outside it.
#include "engine/core/Object.h"
#include "engine/input/Gesture.h"
#include "engine/scene/GameObject.h"
#include "game/ui/BasicView.h"
#include "game/ui/ViewEvent.h"

#include <glm/glm.hpp>
#include <string>

class CfgGuideHelp;
class CarParkController;
namespace engine {
class GameObject;
namespace ui {
class Image;
}
} // namespace engine
namespace Com::Orvane::Core {
class OVButton;
class OVText;
} // namespace Com::Orvane::Core

namespace Com::Orvane::Scripts::Module::Guide {

class GuideViewData : public Core::IViewData
{
  public:
    const CfgGuideHelp* row = nullptr;
};

class GuideView : public Core::ViewOf<GuideView>
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Scripts.Module.Guide.GuideView";
    static constexpr float StepDelay = 0.5f;

    void OnInit() override;
    void OnRefresh(Core::IViewData* data) override;
    void OnClose() override;
    bool WantsUpdate() const override { return true; }
    unsigned UpdatePhases() const override { return kLateUpdatePhase; }
    void LateUpdate() override;

    // Console view of the step on screen: kind, the target's path, and the player's action for it
    // (empty while the step is still being prepared).
    int StepKind() const;
    const std::string& TargetPath() const { return m_targetPath; }
    const std::string& Action() const { return m_action; }
    bool Ready() const { return m_ready; }
    glm::vec2 Center() const { return m_Center; }
    glm::vec2 HoleHalfSize() const { return m_hole; }

    int m_Step = 0;
    glm::vec2 m_Center{0.0f};
    float m_Radius = 0.0f;
    engine::Ref<engine::GameObject> m_Guide, m_Unlock, rectTop, rectBottom, rectLeft, rectRight, m_Arrows,
        m_DragArrows, m_Dialogue, m_UnlockMask, m_MinGuideEffect;
    engine::Ref<Core::OVButton> m_DialogueBtn, m_CloseUnlock;
    engine::Ref<Core::OVText> m_DialogLabel, m_SystemName;
    engine::Ref<engine::ui::Image> m_SystemIcon;

  protected:
    void BindFields(const nlohmann::json& fields, const engine::TemplateContext& context) override;

  private:
    void OnMask();
    void StartStep();
    void Next();
    void OnImageStep();
    void OnButtonStep(engine::GameObject* target);
    void HeroOperateClick(engine::GameObject* target);
    void HeroOperateDrag();
    void OnUnlockStep(engine::GameObject* target);
    void InitClickArea(glm::vec2 pos, float sizeX, float sizeY);
    // The hole, its ring and pointer and the dialogue, where the step's target is on the screen now.
    void PlaceHole();
    void PlaceDialogue(bool hole);
    void ShowWords(bool button);
    glm::vec2 CanvasSize() const;
    void ShowPointer(engine::GameObject* pointer, glm::vec2 at, bool flip);
    void DetachTarget();

    void OnDialogClock();
    void OnGoalButtonClick();
    void OnGoalToggleClick(bool value);
    void OnObjectTap(const engine::Gesture& g);
    void OnHoleTouch(const engine::Gesture& g);
    void OnDragStepTouchUp(const engine::Gesture& g);
    // A tap that does nothing (on the mask, or on a kart the step wants dragged): a sign of what to do.
    void Hint();
    void OnCloseUnlock();
    bool OnGuideDrop(CarParkController& source, engine::GameObject* hit);

    // A board object's position on the guide canvas, through the main camera.
    glm::vec2 ParkScreenPoint(engine::GameObject* go) const;
    // Where the hand of a send-out points: toward the lap on the canvas, at most 360 units away.
    glm::vec2 TrackScreenPoint() const;
    // Half the object's size on the canvas (the extent of its colliders, or 40 canvas units).
    float ObjectHalfExtent(engine::GameObject* go) const;
    std::string SlotAction(engine::GameObject* go) const;
    // The tap step's object, or what stands for it (a vehicle's slot).
    bool IsStepObject(const engine::GameObject* picked) const;

    const CfgGuideHelp* m_row = nullptr;
    glm::vec2 m_hole{0.0f};
    std::string m_targetPath;
    std::string m_action;
    bool m_ready = false;
    bool m_holeTouchBegan = false;
    int m_stepInvoke = -1;
    engine::Ref<engine::GameObject> m_target, m_dragTarget, m_dragSource;
    glm::vec2 m_dragFrom{0.0f}, m_dragTo{0.0f};
    engine::Ref<engine::GameObject> m_tapObject;
};

} // namespace Com::Orvane::Scripts::Module::Guide
