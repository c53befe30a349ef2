#include "game/modules/guide/GuideView.h"
#include "game/core/LanguageManager.h"

#include "engine/camera/Camera.h"
#include "engine/input/Gestures.h"
#include "engine/physics/Collider.h"
#include "engine/resources/TemplateFields.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerWiring.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/board/BoardGuide.h"
#include "game/board/CarBox.h"
#include "game/board/CarParkController.h"
#include "game/board/ParkItem.h"
#include "game/config/CfgGuideHelp.h"
#include "game/config/CfgHeroAttributemain.h"
#include "game/core/EventDispatcher.h"
#include "game/core/OVDebug.h"
#include "game/modules/alertpopup/Alert.h"
#include "game/modules/guide/GuideCommand.h"
#include "game/modules/guide/GuideEvent.h"
#include "game/modules/guide/GuideModel.h"
#include "game/numbers/Saturating.h"
#include "game/persistence/GameDataManager.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVText.h"

#include <algorithm>
#include <utility>

namespace Com::Orvane::Scripts::Module::Guide {

namespace {
constexpr float kMinHoleHalf = 60.0f;
// The dialogue's widest, its margin to the window's sides and its room under the top bar.
constexpr float kDialogueWidth = 660.0f;
constexpr float kDialogueMargin = 16.0f;
constexpr float kDialogueTop = 150.0f;
constexpr float kDialogueMinWidth = 300.0f;
// How far a touch may move and still be a tap, in screen points.
constexpr float kTapSlop = 12.0f;

engine::ui::RectTransform* RectOf(engine::GameObject* go)
{
    return go ? go->GetComponent<engine::ui::RectTransform>() : nullptr;
}

// Places a node anchored at the canvas's bottom left by its rectangle in canvas units.
void Place(engine::GameObject* go, glm::vec2 min, glm::vec2 max)
{
    if (auto* rt = RectOf(go))
    {
        // With anchors and pivot all at zero, anchoredPosition is the rectangle's bottom left
        // corner measured from the canvas corner.
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.0f, 0.0f};
        rt->anchoredPosition = min;
        // A hole reaching past the screen edge gives a negative size, which becomes zero: left at
        // -20 makes a left panel of width 0.
        rt->sizeDelta = glm::max(max - min, glm::vec2(0.0f));
    }
}

void Show(engine::GameObject* go, bool active)
{
    if (go)
    {
        go->SetActive(active);
    }
}

// A dim panel takes the touch it blocks and tells the guide of it.
class MaskTap : public engine::Component, public engine::ui::IPointerClickHandler
{
  public:
    bool WantsUpdate() const override { return false; }
    void OnPointerClick(engine::ui::PointerEventData& /*e*/) override
    {
        if (onTap)
        {
            onTap();
        }
    }
    std::function<void()> onTap;
};
} // namespace

void GuideView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    for (auto [name, ref] : {std::pair{"m_Guide", &m_Guide},
                             {"m_Unlock", &m_Unlock},
                             {"rectTop", &rectTop},
                             {"rectBottom", &rectBottom},
                             {"rectLeft", &rectLeft},
                             {"rectRight", &rectRight},
                             {"m_Arrows", &m_Arrows},
                             {"m_DragArrows", &m_DragArrows},
                             {"m_Dialogue", &m_Dialogue},
                             {"m_UnlockMask", &m_UnlockMask},
                             {"m_MinGuideEffect", &m_MinGuideEffect}})
    {
        *ref = context.FindField(fields, name);
    }
    m_DialogueBtn = engine::FieldComponent<Core::OVButton>(context, fields, "m_DialogueBtn");
    m_CloseUnlock = engine::FieldComponent<Core::OVButton>(context, fields, "m_CloseUnlcok");
    m_DialogLabel = engine::FieldComponent<Core::OVText>(context, fields, "m_DialogLabel");
    m_SystemName = engine::FieldComponent<Core::OVText>(context, fields, "m_SysytemName");
    m_SystemIcon = engine::FieldComponent<engine::ui::Image>(context, fields, "m_SystemIcon");
}

void GuideView::OnInit()
{
    for (auto* panel : {rectTop.Get(), rectBottom.Get(), rectLeft.Get(), rectRight.Get()})
    {
        if (panel)
        {
            panel->AddComponent<MaskTap>()->onTap = [this] { Hint(); };
        }
    }
    if (auto* b = m_CloseUnlock.Get())
    {
        b->SetOnClickFunc([this] { OnCloseUnlock(); });
    }
    // The pointer pulses while the view exists.
    if (auto* arrows = m_Arrows.Get())
    {
        auto& tweens = GetGameObject().GetWorld().Get<engine::Tweens>();
        tweens.Scale(arrows, 0.7f, 0.4f)->SetLoops(-1, engine::LoopType::Yoyo);
    }
}

int GuideView::StepKind() const
{
    return m_row ? m_row->guide_type : 0;
}

// Data of another type or without a row leaves the running step untouched. Otherwise the old step
// is released first, while its target is still known.
void GuideView::OnRefresh(Core::IViewData* data)
{
    auto* d = dynamic_cast<GuideViewData*>(data);
    if (!d || !d->row)
    {
        return;
    }
    DetachTarget();
    m_row = d->row;
    m_Step = m_row->guide_step;
    GuideModel::SetIsGuide(true);
    // The closed mask blocks the whole screen during the delay, so no tap gets through between two
    // steps.
    OnMask();
    // Two refreshes within the delay must start one step, the later one.
    if (m_stepInvoke >= 0)
    {
        CancelInvoke(m_stepInvoke);
    }
    const CfgGuideHelp* row = m_row;
    m_stepInvoke = Invoke(
        [this, row] {
            m_stepInvoke = -1;
            // Starts the step only if its row is still the current one; closing the view clears
            // m_row.
            if (m_row == row)
            {
                StartStep();
            }
        },
        StepDelay);
}

// Leaves no listener, timer or flag behind; the drag flag also releases the drop callback, which
// holds this view.
void GuideView::OnClose()
{
    DetachTarget();
    if (m_stepInvoke >= 0)
    {
        CancelInvoke(m_stepInvoke);
        m_stepInvoke = -1;
    }
    m_row = nullptr;
    m_ready = false;
    m_action.clear();
    m_targetPath.clear();
    GuideModel::SetIsGuide(false);
    GuideModel::SetIsDrag(false);
}

// Brings the view to its neutral state: everything but the panels hidden, no action expected, no
// drag. Listeners are not touched here, that is DetachTarget's part.
void GuideView::OnMask()
{
    Show(m_Guide.Get(), true);
    Show(m_Unlock.Get(), false);
    Show(m_Arrows.Get(), false);
    Show(m_DragArrows.Get(), false);
    Show(m_Dialogue.Get(), false);
    Show(m_MinGuideEffect.Get(), false);
    m_ready = false;
    m_action.clear();
    m_targetPath.clear();
    // A hole of no size at the corner makes the top panel run from 0 to the full height, so it
    // alone covers the screen.
    InitClickArea({0.0f, 0.0f}, 0.0f, 0.0f);
    GuideModel::SetIsDrag(false);
}

void GuideView::DetachTarget()
{
    if (auto* t = m_target.Get())
    {
        if (auto* b = t->GetComponent<engine::ui::Button>())
        {
            b->onClick.Remove(engine::Listen(this, &GuideView::OnGoalButtonClick));
        }
        if (auto* tg = t->GetComponent<engine::ui::Toggle>())
        {
            tg->onValueChanged.Remove(engine::Listen(this, &GuideView::OnGoalToggleClick));
        }
    }
    if (auto* gestures = GetGameObject().GetWorld().Find<engine::Gestures>())
    {
        gestures->onTouchStart.Remove(engine::Listen(this, &GuideView::OnHoleTouch));
        gestures->onTouchUp.Remove(engine::Listen(this, &GuideView::OnHoleTouch));
        gestures->onTouchUp.Remove(engine::Listen(this, &GuideView::OnDragStepTouchUp));
    }
    if (auto* b = m_DialogueBtn.Get())
    {
        b->SetOnClickFunc(nullptr);
    }
    if (auto* drag = m_DragArrows.Get())
    {
        GetGameObject().GetWorld().Get<engine::Tweens>().Kill(drag);
    }
    m_target.Reset();
    m_dragTarget.Reset();
    m_dragSource.Reset();
    m_tapObject.Reset();
    BoardGuide::Instance().tapObject.Reset();
}

void GuideView::Next()
{
    int step = m_Step + 1;
    DetachTarget();
    OnMask();
    GuideEvent e(GuideEvent::NEXT);
    e.Step = step;
    e.GuideId = m_row ? m_row->guide_id : 0;
    Core::EventBus::GetDispatcher().DispatchEvent(e);
}

// Finds the row's target, runs the first guide's fixed hook and hands over to the step's kind. A
// step that cannot be played moves on instead of leaving the mask closed.
void GuideView::StartStep()
{
    const CfgGuideHelp* row = m_row;
    engine::GameObject* target = nullptr;
    // Both "0" and an empty path mean that the row names no target.
    if (row->button_pos != "0" && !row->button_pos.empty())
    {
        std::string path = row->button_pos;
        // Rows may write paths with backslashes, Find is given slashes: "A\B" becomes "A/B".
        std::replace(path.begin(), path.end(), '\\', '/');
        target = engine::GameObject::Find(path);
        if (!target)
        {
            // The prefix goes before the whole path, so "A/B" is tried as "bg_A/B".
            target = engine::GameObject::Find("bg_" + path);
        }
        if (!target || !target->ActiveInHierarchy())
        {
            // A missing or hidden target would leave the screen locked under the mask.
            Core::OVDebug::Log("组件配置错误进入下一步");
            Next();
            return;
        }
        // The path is kept without the prefix even if the second lookup found the object.
        m_targetPath = path;
    }
    // Called here for its effect, the free vehicle of step 9. The returned pair is not used; the
    // drag handler asks for its own.
    auto [hookSource, hookTarget] = GuideModel::SpecialStep(row->guide_id, m_Step);
    (void)hookSource;
    (void)hookTarget;
    if (row->guide_id == GuideModel::FirstGuide && m_Step == 9)
    {
        // The free vehicle has been given: a relaunch goes on after it.
        Core::GameDataManager::SetInt(GuideCommand::FirstGuideStepKey, 10);
    }
    // The kinds are 1 dialogue, 2 button or toggle, 3 tap on a board object, 4 drag, 5 unlock
    // display.
    switch (row->guide_type)
    {
    case 1:
        OnImageStep();
        break;
    case 2:
        OnButtonStep(target);
        break;
    case 3:
        HeroOperateClick(target);
        break;
    case 4:
        HeroOperateDrag();
        break;
    case 5:
        OnUnlockStep(target);
        break;
    default:
        Core::OVDebug::Log("类型配置错误进入下一步");
        Next();
        return;
    }
}

void GuideView::OnImageStep()
{
    Show(m_Arrows.Get(), false);
    Show(m_MinGuideEffect.Get(), false);
    // The drone's first dialogue waits for the drone, not for the button.
    bool dismissable = !(m_row->guide_id == GuideModel::DroneGuide && m_Step == 1);
    ShowWords(dismissable);
    if (auto* b = m_DialogueBtn.Get(); b && dismissable)
    {
        b->SetOnClickFunc([this] { OnDialogClock(); });
    }
    PlaceHole();
    m_action = dismissable ? "click view:GuideView/m_DialogueBtn" : "";
    m_ready = true;
}

void GuideView::ShowWords(bool button)
{
    // A step that points at something says what to do there in its own words; only a dialogue has a
    // button to press.
    Show(m_Dialogue.Get(), !m_row->content_text.empty() && m_row->content_text != "0");
    if (auto* label = m_DialogLabel.Get())
    {
        label->SetText(Core::LanguageManager::Instance().TableText(m_row->content_text));
    }
    if (auto* b = m_DialogueBtn.Get())
    {
        b->GetGameObject().SetActive(button);
    }
}

void GuideView::OnButtonStep(engine::GameObject* target)
{
    if (!target)
    {
        Next();
        return;
    }
    if (m_row->guide_id == 10001 && m_Step == 3)
    {
        auto& player = Player::PlayerInfoModel::Instance();
        player.SetRoleDiamond(Core::Utils::SaturatingAdd<int64_t>(player.RoleDiamond(), 3));
    }
    m_target = target;
    ShowWords(false);
    PlaceHole();
    if (auto* tg = target->GetComponent<engine::ui::Toggle>())
    {
        tg->onValueChanged.Add(engine::Listen(this, &GuideView::OnGoalToggleClick));
    }
    else if (auto* b = target->GetComponent<engine::ui::Button>())
    {
        b->onClick.Add(engine::Listen(this, &GuideView::OnGoalButtonClick));
    }
    std::string path = m_targetPath;
    if (path.rfind("MainWindow/", 0) == 0)
    {
        path = path.substr(11);
    }
    m_action = "click ui:" + path;
    m_ready = true;
}

void GuideView::HeroOperateClick(engine::GameObject* target)
{
    engine::GameObject* object = nullptr;
    auto busy = [] {
        auto* c = GuideModel::BusyHero();
        return c ? &c->GetGameObject() : nullptr;
    };
    if (m_row->guide_id == GuideModel::FirstGuide)
    {
        if (m_Step == 8 || m_Step == 13)
        {
            auto cars = GuideModel::LeisureHero(1);
            object = cars.empty() ? nullptr : &cars[0]->GetGameObject();
        }
        else if (m_Step == 11)
        {
            object = GuideModel::TutorialBox();
        }
        else
        {
            object = busy();
        }
    }
    else if (m_row->guide_id == GuideModel::DroneGuide && m_Step == 2)
    {
        object = target;
    }
    else
    {
        object = busy();
    }
    if (!object)
    {
        Next();
        return;
    }
    m_tapObject = object;
    ShowWords(false);
    PlaceHole();
    BoardGuide::Instance().tapObject = object;
    // The drone's own tap is its module's to advance.
    if (m_row->guide_id != GuideModel::DroneGuide || m_Step != 2)
    {
        // Only the hole passes touches to the board: a tap that starts and ends in it on the
        // highlighted object (or, for a vehicle, its slot, where a racing one is called back) is the
        // step's tap; one on anything else showing in the hole is not.
        auto& gestures = GetGameObject().GetWorld().Get<engine::Gestures>();
        gestures.onTouchStart.Add(engine::Listen(this, &GuideView::OnHoleTouch));
        gestures.onTouchUp.Add(engine::Listen(this, &GuideView::OnHoleTouch));
        m_holeTouchBegan = false;
    }
    if (object->GetComponentInChildren<CarBox>() || object->GetComponent<CarBox>())
    {
        auto* box = object->GetComponent<CarBox>();
        auto* slot = box && box->slot ? box->slot.Get() : nullptr;
        m_action = slot ? "tap box:" + std::to_string(slot->m_ID) : "";
    }
    else if (m_row->guide_id == GuideModel::DroneGuide)
    {
        m_action = "tap drone";
    }
    else
    {
        m_action = SlotAction(object);
    }
    m_ready = true;
}

void GuideView::OnHoleTouch(const engine::Gesture& g)
{
    auto* canvas = GetGameObject().GetComponentInParent<engine::ui::Canvas>();
    if (!canvas || !m_ready)
    {
        return;
    }
    glm::vec2 p =
        canvas->ScreenToCanvas(engine::ui::PointerWiring::ToUi(GetGameObject().GetWorld(), g.position));
    glm::vec2 d = glm::abs(p - m_Center);
    bool inside = d.x <= m_hole.x && d.y <= m_hole.y && IsStepObject(g.PickedObject());
    if (g.type == engine::GestureType::TouchStart)
    {
        m_holeTouchBegan = inside;
        return;
    }
    if (g.type == engine::GestureType::TouchUp && std::exchange(m_holeTouchBegan, false) && inside)
    {
        OnObjectTap(g);
    }
}

// Carries out the tap on the remembered object: a box is opened, a vehicle receives the gesture,
// and anything else just advances the guide.
void GuideView::OnObjectTap(const engine::Gesture& g)
{
    auto* object = m_tapObject.Get();
    if (!object)
    {
        return;
    }
    if (auto* box = object->GetComponent<CarBox>())
    {
        // Listeners and hole go before the box opens, so a second tap during the 1.3 s wait cannot
        // reach it.
        DetachTarget();
        OnMask();
        box->Open();
        // The box opens, the vehicle comes out, then the guide goes on.
        Invoke([this] { Next(); }, 1.3f);
        return;
    }
    if (auto* car = object->GetComponent<CarParkController>())
    {
        car->OnTabEnable(g);
    }
    Next();
}

void GuideView::HeroOperateDrag()
{
    auto [source, target] = GuideModel::SpecialStep(GuideModel::FirstGuide, m_Step);
    auto* car = source ? source->GetComponent<CarParkController>() : nullptr;
    auto* other = target ? target->GetComponent<CarParkController>() : nullptr;
    bool merge = other != nullptr;
    // A pair that cannot do what the step asks (no vehicles, two of different levels, or a vehicle
    // out on the track, which is neither dragged nor merged) skips the step rather than hold the
    // player under the mask.
    if (!car || !target || !car->IsParked() ||
        (merge && (!other->IsParked() || !car->heroData || !other->heroData ||
                   car->heroData->id != other->heroData->id)))
    {
        Core::OVDebug::Log("GUIDE: drag step " + std::to_string(m_Step) + " has no pair to drag, skipped");
        Next();
        return;
    }
    GuideModel::SetIsDrag(true);
    auto& board = BoardGuide::Instance();
    board.dragSource = car;
    board.onDrop = [this](CarParkController& s, engine::GameObject* hit) { return OnGuideDrop(s, hit); };
    m_dragTarget = target;
    m_dragSource = source;
    ShowWords(false);
    PlaceHole();
    GetGameObject().GetWorld().Get<engine::Gestures>().onTouchUp.Add(
        engine::Listen(this, &GuideView::OnDragStepTouchUp));
    if (auto* hand = m_DragArrows.Get())
    {
        hand->SetActive(true);
        auto& tweens = GetGameObject().GetWorld().Get<engine::Tweens>();
        engine::Ref<engine::GameObject> ref(hand);
        auto progress = std::make_shared<float>(0.0f);
        engine::Ref<GuideView> self(this);
        // Fade in, move to the target, fade out, jump back: 1.8 s a round, without end. The ends are
        // read each frame: they follow the window's shape.
        tweens
            .To([progress] { return *progress; },
                [ref, self, progress](float t) {
                    *progress = t;
                    if (auto* rt = ref && self ? RectOf(ref.Get()) : nullptr)
                    {
                        float move = std::clamp((t * 1.8f - 0.5f) / 1.0f, 0.0f, 1.0f);
                        glm::vec2 at = self->m_dragFrom + (self->m_dragTo - self->m_dragFrom) * move;
                        rt->anchorMin = rt->anchorMax = {0.0f, 0.0f};
                        rt->anchoredPosition = at;
                    }
                },
                1.0f, 1.8f, hand)
            ->SetLoops(-1, engine::LoopType::Restart);
    }
    if (merge)
    {
        m_action = SlotAction(source) + " " + SlotAction(target).substr(4);
        m_action = "drag " + m_action.substr(4);
    }
    else
    {
        m_action = "drag " + SlotAction(source).substr(4) + " origin";
    }
    m_ready = true;
}

void GuideView::OnDragStepTouchUp(const engine::Gesture& g)
{
    // A release where the touch began is a tap: on the kart it does not drag it.
    if (m_ready && glm::distance(g.position, g.startPosition) < kTapSlop)
    {
        Hint();
    }
}

void GuideView::Hint()
{
    if (!m_row || !m_ready || m_row->guide_type < 2 || m_row->guide_type > 4)
    {
        return;
    }
    auto& tweens = GetGameObject().GetWorld().Get<engine::Tweens>();
    // The words nod at the player: this is what to do.
    if (auto* words = m_Dialogue.Get(); words && words->ActiveSelf())
    {
        words->GetTransform().SetLocalScale(glm::vec3(1.08f));
        tweens.Scale(words, 1.0f, 0.3f);
    }
    if (m_row->guide_type == 4)
    {
        AlertPopup::Alert::Show(Core::LanguageManager::Instance().Text("guide_drag_hint"));
    }
}

bool GuideView::OnGuideDrop(CarParkController& source, engine::GameObject* hit)
{
    auto* target = m_dragTarget.Get();
    if (!target)
    {
        return false;
    }
    if (auto* other = target->GetComponent<CarParkController>())
    {
        if (hit != target)
        {
            return false;
        }
        GuideModel::SetIsDrag(false);
        source.Compound(other);
        Next();
        return true;
    }
    // The send-out target is the track: a drop off the apron (on no vehicle and no slot) lands there.
    if (hit != nullptr && hit != target)
    {
        return false;
    }
    GuideModel::SetIsDrag(false);
    source.Busy();
    {
        // The drag's last move lands after its drop on the same frame: the pale copy goes back to its
        // own slot on the next one, where a tap calls the kart back.
        engine::Ref<CarParkController> sent(&source);
        Invoke(
            [sent] {
                if (sent)
                {
                    sent->BackToSlot();
                }
            },
            0.0f);
    }
    Next();
    return true;
}

void GuideView::OnUnlockStep(engine::GameObject* target)
{
    Show(m_Guide.Get(), false);
    Show(m_Unlock.Get(), true);
    Show(m_UnlockMask.Get(), false);
    if (auto* icon = m_SystemIcon.Get())
    {
        icon->sprite = m_row->image_path;
        icon->GetGameObject().SetActive(true);
        icon->GetGameObject().GetTransform().SetLocalScale(glm::vec3(1.0f));
        if (auto* rt = RectOf(&icon->GetGameObject()))
        {
            rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
            rt->anchoredPosition = {0.0f, 0.0f};
        }
    }
    if (auto* name = m_SystemName.Get())
    {
        name->SetText(Core::LanguageManager::Instance().TableText(m_row->content_text));
        name->GetGameObject().SetActive(true);
    }
    if (auto* close = m_CloseUnlock.Get())
    {
        close->GetGameObject().SetActive(true);
    }
    m_target = target;
    m_action = "click view:GuideView/m_CloseUnlcok";
    m_ready = true;
}

void GuideView::OnCloseUnlock()
{
    if (!m_row || m_row->guide_type != 5 || !m_ready)
    {
        return;
    }
    m_ready = false;
    m_action.clear();
    Show(m_UnlockMask.Get(), true);
    if (auto* close = m_CloseUnlock.Get())
    {
        close->GetGameObject().SetActive(false);
    }
    if (auto* name = m_SystemName.Get())
    {
        name->GetGameObject().SetActive(false);
    }
    auto* icon = m_SystemIcon.Get();
    auto* target = m_target.Get();
    if (!icon || !target)
    {
        Next();
        return;
    }
    auto& tweens = GetGameObject().GetWorld().Get<engine::Tweens>();
    auto* iconGo = &icon->GetGameObject();
    auto* rt = RectOf(iconGo);
    auto* targetRt = RectOf(target);
    if (rt && targetRt)
    {
        glm::vec2 from = rt->WorldRect().Center();
        glm::vec2 to = targetRt->WorldRect().Center();
        rt->anchorMin = rt->anchorMax = {0.0f, 0.0f};
        rt->anchoredPosition = from;
        engine::Ref<engine::ui::RectTransform> rref(rt);
        tweens.To([] { return 0.0f; },
                  [rref, from, to](float t) {
                      if (rref)
                      {
                          rref->anchoredPosition = from + (to - from) * t;
                      }
                  },
                  1.0f, 2.0f, iconGo);
    }
    engine::Ref<GuideView> self(this);
    tweens.Scale(iconGo, 0.0f, 2.0f)->OnComplete([self] {
        if (self)
        {
            self->Next();
        }
    });
}

glm::vec2 GuideView::CanvasSize() const
{
    auto* canvas = GetGameObject().GetComponentInParent<engine::ui::Canvas>();
    return canvas ? canvas->CanvasSize() : glm::vec2(720.0f, 1280.0f);
}

void GuideView::LateUpdate()
{
    // The window may change shape and the main page lay itself out anew under a waiting step: the
    // mask, its hole and the dialogue follow on every frame.
    if (m_row && m_ready && m_row->guide_type >= 1 && m_row->guide_type <= 4)
    {
        PlaceHole();
    }
}

void GuideView::PlaceHole()
{
    glm::vec2 half{0.0f};
    bool pointer = false, flip = false;
    switch (m_row ? m_row->guide_type : 0)
    {
    case 2:
        if (auto* rt = RectOf(m_target.Get()))
        {
            engine::ui::Rect r = rt->WorldRect();
            half = r.Size() * 0.5f;
            m_Center = r.Center() + glm::vec2(m_row->mask_x, m_row->mask_y);
            pointer = true;
            // Near the bottom the pointer points down from above the target instead.
            flip = m_Center.y < CanvasSize().y * 0.5f && m_Center.y - half.y < 120.0f;
        }
        break;
    case 3:
    case 4:
        if (auto* object = m_row->guide_type == 3 ? m_tapObject.Get() : m_dragSource.Get())
        {
            m_Center = ParkScreenPoint(object);
            half = glm::vec2(ObjectHalfExtent(object));
            pointer = m_row->guide_type == 3;
        }
        if (auto* target = m_dragTarget.Get(); target && m_row->guide_type == 4)
        {
            m_dragFrom = m_Center;
            m_dragTo =
                target->GetComponent<CarParkController>() ? ParkScreenPoint(target) : TrackScreenPoint();
        }
        break;
    default:
        // A dialogue: the whole screen is blocked but the dialogue, which sits above the panels.
        m_Center = CanvasSize() * 0.5f;
        break;
    }
    m_Radius = std::max(half.x, half.y);
    InitClickArea(m_Center, half.x, half.y);
    bool hole = half.x > 0.0f && half.y > 0.0f;
    Show(m_MinGuideEffect.Get(), hole);
    if (hole)
    {
        Place(m_MinGuideEffect.Get(), m_Center - glm::vec2(m_Radius), m_Center + glm::vec2(m_Radius));
    }
    if (pointer)
    {
        ShowPointer(m_Arrows.Get(), m_Center + glm::vec2(0.0f, flip ? half.y : -half.y), flip);
    }
    PlaceDialogue(hole);
}

void GuideView::PlaceDialogue(bool hole)
{
    auto* panel = RectOf(m_Dialogue.Get());
    if (!panel)
    {
        return;
    }
    glm::vec2 canvas = CanvasSize();
    bool button = m_DialogueBtn && m_DialogueBtn.Get()->GetGameObject().ActiveSelf();
    // As wide as the window allows; short when it only says what to do (no button to press).
    glm::vec2 size{std::min(kDialogueWidth, canvas.x - 2.0f * kDialogueMargin), button ? 300.0f : 200.0f};
    // Away from the hole: along the bottom, or under the top bar when the hole is in the lower half;
    // where neither leaves the hole clear (a wide, short window), beside it.
    glm::vec2 min{(canvas.x - size.x) * 0.5f, kDialogueMargin * 2.0f};
    if (hole)
    {
        float holeTop = m_Center.y + m_hole.y + kDialogueMargin;
        float holeBottom = m_Center.y - m_hole.y - kDialogueMargin;
        float bottom = kDialogueMargin * 2.0f;
        float top = std::max(bottom, canvas.y - kDialogueTop - size.y);
        bool bottomFits = bottom + size.y <= holeBottom, topFits = top >= holeTop;
        bool preferTop = m_Center.y < canvas.y * 0.5f;
        float leftRoom = m_Center.x - m_hole.x - 2.0f * kDialogueMargin;
        float rightRoom = canvas.x - (m_Center.x + m_hole.x) - 2.0f * kDialogueMargin;
        if (topFits && (preferTop || !bottomFits))
        {
            min.y = top;
        }
        else if (bottomFits)
        {
            min.y = bottom;
        }
        else if (std::max(leftRoom, rightRoom) >= kDialogueMinWidth)
        {
            size.x = std::min(size.x, std::max(leftRoom, rightRoom));
            min.x = leftRoom >= rightRoom ? m_Center.x - m_hole.x - kDialogueMargin - size.x
                                          : m_Center.x + m_hole.x + kDialogueMargin;
            min.y =
                std::clamp(m_Center.y - size.y * 0.5f, kDialogueMargin, canvas.y - size.y - kDialogueMargin);
        }
        else
        {
            min.y = preferTop ? top : bottom;
        }
    }
    Place(m_Dialogue.Get(), min, min + size);
    // The words fill the panel beside the coach, above the button when there is one.
    if (auto* words = m_DialogLabel ? RectOf(&m_DialogLabel.Get()->GetGameObject()) : nullptr)
    {
        words->sizeDelta = {-204.0f, button ? -140.0f : -48.0f};
        words->anchoredPosition = {78.0f, button ? 46.0f : 0.0f};
    }
}

// Lays the four panels around a hole; sizeX and sizeY are half sizes. For a hole at (300, 500)
// with halves 60 and 40 on 720 x 1280, the top panel covers y 540 to 1280, the bottom one 0 to
// 460, and between them the sides cover x 0 to 240 and 360 to 720.
void GuideView::InitClickArea(glm::vec2 pos, float sizeX, float sizeY)
{
    glm::vec2 size{720.0f, 1280.0f};
    if (auto* canvas = GetGameObject().GetComponentInParent<engine::ui::Canvas>())
    {
        size = canvas->CanvasSize();
    }
    m_hole = {sizeX, sizeY};
    float top = pos.y + sizeY, bottom = pos.y - sizeY, left = pos.x - sizeX, right = pos.x + sizeX;
    Place(rectTop.Get(), {0.0f, top}, {size.x, size.y});
    Place(rectBottom.Get(), {0.0f, 0.0f}, {size.x, bottom});
    Place(rectLeft.Get(), {0.0f, bottom}, {left, top});
    Place(rectRight.Get(), {right, bottom}, {size.x, top});
}

void GuideView::ShowPointer(engine::GameObject* pointer, glm::vec2 at, bool flip)
{
    if (!pointer)
    {
        return;
    }
    pointer->SetActive(true);
    if (auto* rt = RectOf(pointer))
    {
        rt->anchorMin = rt->anchorMax = {0.0f, 0.0f};
        // Turned about its tip, a flipped pointer stands above the spot it points down at.
        rt->pivot = {0.5f, 1.0f};
        rt->anchoredPosition = at;
    }
    pointer->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, flip ? 180.0f : 0.0f});
}

// Canvas position of a board object, or (0, 0) when the object, the main camera or the canvas is
// missing.
glm::vec2 GuideView::ParkScreenPoint(engine::GameObject* go) const
{
    auto* cam = engine::Camera::Main();
    auto* canvas = GetGameObject().GetComponentInParent<engine::ui::Canvas>();
    if (!go || !cam || !canvas)
    {
        return {0.0f, 0.0f};
    }
    // A vehicle is pointed at in its slot, where the player taps it even while it races.
    if (auto* car = go->GetComponent<CarParkController>(); car && car->Slot())
    {
        go = &car->Slot()->GetGameObject();
    }
    glm::vec3 p = cam->WorldToScreenPoint(go->GetTransform().Position());
    // The camera answers in input coordinates (origin bottom left), the canvas reads UI screen points.
    return canvas->ScreenToCanvas(engine::ui::PointerWiring::ToUi(GetGameObject().GetWorld(), {p.x, p.y}));
}

glm::vec2 GuideView::TrackScreenPoint() const
{
    // The hand shows the way to the lap: above the apron in a tall window, beside it in a wide one.
    auto* road = engine::GameObject::Find("Road");
    auto* cameraGo = engine::GameObject::Find("RoadCamera");
    auto* cam = cameraGo ? cameraGo->GetComponent<engine::Camera>() : nullptr;
    auto* canvas = GetGameObject().GetComponentInParent<engine::ui::Canvas>();
    if (!road || !cam || !canvas)
    {
        return m_Center + glm::vec2(0.0f, 360.0f);
    }
    glm::vec3 p = cam->WorldToScreenPoint(road->GetTransform().Position());
    glm::vec2 lap =
        canvas->ScreenToCanvas(engine::ui::PointerWiring::ToUi(GetGameObject().GetWorld(), {p.x, p.y}));
    glm::vec2 way = lap - m_Center;
    float length = glm::length(way);
    return length > 1.0f ? m_Center + way * (std::min(length, 360.0f) / length)
                         : m_Center + glm::vec2(0.0f, 360.0f);
}

// Turns the tallest collider's half height into canvas units at 40 per world unit: 2.0 gives 80,
// while 1.0 gives 40 and is raised to 60, as is an object without colliders.
float GuideView::ObjectHalfExtent(engine::GameObject* go) const
{
    float half = 0.0f;
    if (go)
    {
        for (auto* c : go->GetComponentsInChildren<engine::Collider>(true))
        {
            half = std::max(half, c->Bounds().half.y);
        }
    }
    return std::max(kMinHoleHalf, 40.0f * half);
}

bool GuideView::IsStepObject(const engine::GameObject* picked) const
{
    const engine::GameObject* object = m_tapObject.Get();
    if (!picked || !object)
    {
        return false;
    }
    if (picked == object || picked->IsChildOf(object))
    {
        return true;
    }
    auto* car = object->GetComponent<CarParkController>();
    const engine::GameObject* slot = car && car->Slot() ? &car->Slot()->GetGameObject() : nullptr;
    if (!slot || (picked != slot && !picked->IsChildOf(slot)))
    {
        return false;
    }
    // The slot's subtree holds its box too, which is not the vehicle.
    for (const auto* o = picked; o && o != slot; o = o->Parent())
    {
        if (o->GetComponent<CarBox>())
        {
            return false;
        }
    }
    return true;
}

// Empty for anything but a vehicle, so callers that cut the "tap " prefix must check first.
std::string GuideView::SlotAction(engine::GameObject* go) const
{
    auto* car = go ? go->GetComponent<CarParkController>() : nullptr;
    return car ? "tap slot:" + std::to_string(car->IdPark) : "";
}

void GuideView::OnDialogClock()
{
    // A click that arrives after the step has ended, or during another kind of step, must not skip
    // a step.
    if (m_ready && m_row && m_row->guide_type == 1)
    {
        Next();
    }
}

void GuideView::OnGoalButtonClick()
{
    if (m_ready && m_row && m_row->guide_type == 2)
    {
        Next();
    }
}

// Switching on and switching off both count as the tap, so the new value is ignored.
void GuideView::OnGoalToggleClick(bool /*value*/)
{
    OnGoalButtonClick();
}

} // namespace Com::Orvane::Scripts::Module::Guide
