/*
 * Plays the unlock celebration as a chain of timed stages. OnInit binds OnHeroUnlock to
 * UnlockHeroDefinition, which calls it with the new level; InitCars then places the models, and
 * PlayHitAnim, PlayFinalAnim and ShowInfos follow one another through a tween's completion and a
 * delayed call. m_phase records the stage, and ShowStage combines it with m_covered to decide
 * which holders are visible. Clear stops whatever is pending and empties the stage, and it runs at
 * opening, at closing and before each new level.
 */
#include "game/modules/unlockhero/UnlockHeroView.h"

#include "engine/animation/Animation.h"
#include "engine/core/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/resources/TemplateFields.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/board/BoardAnimations.h"
#include "game/board/OVEffect.h"
#include "game/config/CfgHeroAttributemain.h"
#include "game/config/CfgHeroAttributemainMgr.h"
#include "game/config/DBConfigManager.h"
#include "game/core/EventDispatcher.h"
#include "game/core/LanguageManager.h"
#include "game/modules/shop/ShopModel.h"
#include "game/modules/unlockhero/UnlockHeroDefinition.h"
#include "game/numbers/MeasureUtils.h"
#include "game/platform/MobileAdManager.h"
#include "game/player/HeroInfoModel.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVText.h"
#include "game/ui/ProjectResourceUtils.h"
#include "game/ui/SizeAndLayer.h"
#include "game/ui/ViewEvent.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace Com::Orvane::Scripts::Module::UnlockHero {

namespace {
void Show(engine::GameObject* go, bool active)
{
    if (go)
    {
        go->SetActive(active);
    }
}

// The clip a model's parts play; the models keep their animations on a part of their own.
engine::Animation* Anim(engine::GameObject* model)
{
    return model ? model->GetComponentInChildren<engine::Animation>(true) : nullptr;
}

// A holder with a RectTransform is placed by its anchored position, any other by its local
// position. Unlike the helpers above, this one needs a non-null object.
glm::vec3 LocalPlace(engine::GameObject* go)
{
    if (auto* rect = go->GetComponent<engine::ui::RectTransform>())
    {
        return rect->AnchoredPosition3D();
    }
    return go->GetTransform().LocalPosition();
}
} // namespace

void UnlockHeroView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    closeButton = engine::FieldComponent<Core::OVButton>(context, fields, "closeButton");
    carLevelText = engine::FieldComponent<Core::OVText>(context, fields, "carLevelText");
    carNameText = engine::FieldComponent<Core::OVText>(context, fields, "carNameText");
    speedText = engine::FieldComponent<Core::OVText>(context, fields, "speedText");
    speedBar = engine::FieldComponent<engine::ui::Slider>(context, fields, "speedBar");
    beforeCarPos_left = context.FindField(fields, "beforeCarPos_left");
    beforeCarPos_right = context.FindField(fields, "beforeCarPos_right");
    updateCarArea = context.FindField(fields, "updateCarArea");
    // The keys of these two fields are spelled differently from the members; they have to match
    // the template's data, so don't align them.
    effectParticle = context.FindField(fields, "effectPartical");
    surroundParticle = context.FindField(fields, "surroundPartical");
}

void UnlockHeroView::OnInit()
{
    if (auto* ads = Core::MobileAdManager::Instance())
    {
        ads->ShowBanner();
    }
    MakeEffects();
    Clear();
    if (auto* b = closeButton.Get())
    {
        b->SetOnClickFunc([this] { OnCloseClick(); });
    }
    // The function captures this view, so it must not stay bound longer than the view is open;
    // OnClose takes it off.
    UnlockHeroDefinition::Instance().HeroUnlockFunc = [this](int level) { OnHeroUnlock(level); };
}

void UnlockHeroView::OnClose()
{
    // However the view goes (its button, the back key), the banner goes with it.
    if (auto* ads = Core::MobileAdManager::Instance())
    {
        ads->HideBanner();
    }
    Clear();
    auto& def = UnlockHeroDefinition::Instance();
    def.HeroUnlockFunc = nullptr;
}

// The effects stay in their holders between celebrations and Clear leaves them alone. Without the
// flag, a further OnInit on the same view would add a second set.
void UnlockHeroView::MakeEffects()
{
    if (m_effectsMade)
    {
        return;
    }
    m_effectsMade = true;
    // The burst and the rays come with the view's holders; the effects themselves are the game's.
    if (auto* holder = effectParticle.Get())
    {
        if (auto* e = OVEffect::CreateOVEffect("Effect-hecheng", holder, EffectScale))
        {
            Core::SizeAndLayer::SetTransformLayer(e, "UI3DModel");
            e->GetTransform().SetLocalPosition({0.0f, 0.0f, EffectDepth});
        }
    }
    if (auto* holder = surroundParticle.Get())
    {
        if (auto* e = OVEffect::CreateOVEffect("Effect-jiesuoxinche", holder, EffectScale))
        {
            Core::SizeAndLayer::SetTransformLayer(e, "UI3DModel");
            e->GetTransform().SetLocalPosition({0.0f, 0.0f, EffectDepth});
        }
    }
}

void UnlockHeroView::OnHeroUnlock(int level)
{
    InitCars(level);
    PlayHitAnim();
}

// Returns null when the holder is missing or the model can't be loaded; the later stages check for
// that. The model is put at its holder's origin without a turn, which PlayHitAnim relies on when
// it works out where the two meet.
engine::GameObject* UnlockHeroView::PlaceModel(const std::string& name, engine::GameObject* parent,
                                               float scale)
{
    if (!parent)
    {
        return nullptr;
    }
    engine::GameObject* model = Core::ProjectResourceUtils::LoadHeroInstance(name, parent);
    if (!model)
    {
        return nullptr;
    }
    model->SetName(name);
    // On the interface's model layer: the board's rays and cameras leave it alone.
    Core::SizeAndLayer::SetTransformLayer(model, "UI3DModel");
    auto& t = model->GetTransform();
    t.SetLocalPosition(glm::vec3(0.0f));
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(glm::vec3(scale));
    model->SetActive(true);
    return model;
}

void UnlockHeroView::InitCars(int level)
{
    // A second level reached while the view is open starts over instead of piling models up.
    Clear();
    Hero::HeroInfoModel::Instance().UpdateDropHeroInfo();
    auto& rows = ::DBConfigManager::Instance().cfgHeroAttributemainMgr();
    // For level 5 these are rows 4 and 5. If there is no row below, last stays null, no old
    // vehicles are placed and PlayHitAnim goes straight to the final stage.
    last = rows.GetConfig(level - 1);
    next = rows.GetConfig(level);
    if (last)
    {
        lastCar_left = PlaceModel(last->hero_name, beforeCarPos_left.Get());
        lastCar_right = PlaceModel(last->hero_name, beforeCarPos_right.Get());
    }
    if (next)
    {
        nextCar = PlaceModel(next->hero_name, updateCarArea.Get(), NewModelScale);
    }
    if (auto* a = Anim(lastCar_left.Get()))
    {
        a->Play("stand");
    }
    if (auto* a = Anim(lastCar_right.Get()))
    {
        a->Play("walk");
    }
    if (auto* a = Anim(nextCar.Get()))
    {
        a->Play("stand");
    }
}

void UnlockHeroView::PlayHitAnim()
{
    // Set before ShowStage, which reads the phase to choose the holders.
    m_phase = "hit";
    ShowStage();
    engine::GameObject* left = lastCar_left.Get();
    engine::GameObject* right = lastCar_right.Get();
    if (!left || !right || !beforeCarPos_left || !beforeCarPos_right)
    {
        // Nothing to drive into each other (no row below): the new vehicle shows at once.
        PlayFinalAnim();
        return;
    }
    BoardAnimations::Play(left, "stand");
    BoardAnimations::Play(right, "walk");
    // The left model's place and turn, seen from the right model's holder (both holders are siblings).
    auto& lt = beforeCarPos_left->GetTransform();
    auto& rt = beforeCarPos_right->GetTransform();
    // Undoes the right holder's turn, taking directions from the holders' shared parent into the
    // right holder's own space.
    glm::quat toRight = glm::inverse(rt.LocalRotation());
    // The tween moves the model inside its holder, so the gap is turned and then divided by the
    // holder's scale. With the left holder at x -200, the right at 200 and a scale of 2, the gap
    // of -400 becomes -200; if the right holder is turned 180 degrees about y, it becomes 200.
    glm::vec3 place = toRight * (LocalPlace(beforeCarPos_left.Get()) - LocalPlace(beforeCarPos_right.Get()));
    place /= rt.LocalScale();
    // Ends the right model facing the same way as the left one: the left holder's turn and its
    // model's own, seen from the right holder.
    glm::quat turn = toRight * lt.LocalRotation() * left->GetTransform().LocalRotation();
    auto& tweens = GetGameObject().GetWorld().Get<engine::Tweens>();
    m_turn = tweens.LocalRotate(right, engine::Transform::ToEuler(turn), HitSeconds);
    m_move = tweens.LocalMove(right, place, HitSeconds);
    engine::Ref<UnlockHeroView> self(this);
    // Only the move carries the completion, as both tweens last HitSeconds. The Ref keeps a late
    // completion from touching a view that is gone.
    m_move->SetEase(engine::Ease::InSine).OnComplete([self] {
        if (self)
        {
            self->PlayFinalAnim();
        }
    });
}

void UnlockHeroView::PlayFinalAnim()
{
    m_phase = "final";
    Show(lastCar_left.Get(), false);
    Show(lastCar_right.Get(), false);
    Show(nextCar.Get(), true);
    ShowStage();
    if (auto* a = Anim(nextCar.Get()))
    {
        a->Play("hecheng");
    }
    if (auto* holder = effectParticle.Get())
    {
        // The burst is made once per view, so it has to be restarted for each new level.
        for (auto* ps : holder->GetComponentsInChildren<engine::ParticleSystem>())
        {
            ps->Restart(false);
        }
    }
    if (auto* holder = surroundParticle.Get())
    {
        if (auto* a = holder->GetComponentInChildren<engine::Animation>(true))
        {
            a->Play("Effect-jiesuoxinche");
        }
    }
    // The handle is kept so that Clear can cancel the call if the view closes or another level
    // arrives within InfoDelay.
    m_infoInvoke = Invoke(
        [this] {
            // The call has fired, so its handle is dropped and Clear won't cancel a spent one.
            m_infoInvoke = -1;
            ShowInfos();
        },
        InfoDelay);
}

void UnlockHeroView::ShowInfos()
{
    // No ShowStage is needed here, because "final" and "infos" show the same holders.
    m_phase = "infos";
    if (auto* a = Anim(nextCar.Get()))
    {
        a->CrossFade("stand", 0.3f);
    }
    auto show = [](Core::OVText* t, const std::string& text) {
        if (t)
        {
            t->SetText(text);
            t->GetGameObject().SetActive(true);
        }
    };
    if (next)
    {
        show(carLevelText.Get(),
             Core::LanguageManager::Instance().Text("level_prefix", "Lv.") + std::to_string(next->id));
        show(carNameText.Get(), Core::LanguageManager::Instance().TableText(next->hero_name));
        // The income column comes with its unit column: shown as the amount it stands for.
        show(speedText.Get(), Core::Utils::MeasureUtils::ShowAmount(Shop::ShopModel::TableAmount(
                                  next->profit_per_sec, next->profit_per_sec_unit)) +
                                  Core::LanguageManager::Instance().Text("per_second", "/s"));
        if (auto* bar = speedBar.Get())
        {
            // The row's id serves as the level: 5 of 50 fills a tenth of the bar, and anything
            // above 50 stays at full.
            bar->SetValue(std::clamp(static_cast<float>(next->id) / BarLevels, 0.0f, 1.0f), false);
            bar->GetGameObject().SetActive(true);
        }
    }
    // Outside the row check on purpose: with no row for the level, the player still gets a button
    // to leave by.
    if (auto* b = closeButton.Get())
    {
        b->GetGameObject().SetActive(true);
    }
}

// Safe to call on a stage that is already empty, as each step checks for something to undo. The
// phase is emptied first so that the ShowStage call below hides all the holders.
void UnlockHeroView::Clear()
{
    m_phase.clear();
    if (m_infoInvoke >= 0)
    {
        CancelInvoke(m_infoInvoke);
        m_infoInvoke = -1;
    }
    // Both tweens drive lastCar_right, so they are stopped before the models are destroyed.
    for (auto* t : {&m_move, &m_turn})
    {
        if (*t)
        {
            (*t)->Kill();
            t->reset();
        }
    }
    ShowStage();
    for (auto* t : {carLevelText.Get(), carNameText.Get(), speedText.Get()})
    {
        if (t)
        {
            t->GetGameObject().SetActive(false);
        }
    }
    if (auto* bar = speedBar.Get())
    {
        bar->GetGameObject().SetActive(false);
    }
    if (auto* b = closeButton.Get())
    {
        b->GetGameObject().SetActive(false);
    }
    for (auto* m : {&lastCar_left, &lastCar_right, &nextCar})
    {
        if (auto* go = m->Get())
        {
            // Off the view at once: the destruction itself waits for the frame's end.
            go->SetActive(false);
            // InitCars may fill the same holders again right after this, so the old model is
            // detached now and not left beside the new one until it is destroyed.
            go->SetParent(nullptr);
            engine::GameObject::Destroy(go);
        }
        m->Reset();
    }
    // The rows belong to the config table; only the pointers are dropped.
    last = nullptr;
    next = nullptr;
}

// The celebration runs on while covered. If the cover comes during "hit" and goes after the final
// stage began, ShowStage brings up the new vehicle and its effects, not the old pair.
void UnlockHeroView::SetViewVisible(bool active)
{
    m_covered = !active;
    ShowStage();
}

// An empty phase matches neither group, so all five holders are hidden whether the view is covered
// or not.
void UnlockHeroView::ShowStage()
{
    const bool shown = !m_covered;
    const bool hit = m_phase == "hit";
    const bool after = m_phase == "final" || m_phase == "infos";
    Show(beforeCarPos_left.Get(), shown && hit);
    Show(beforeCarPos_right.Get(), shown && hit);
    Show(updateCarArea.Get(), shown && after);
    Show(effectParticle.Get(), shown && after);
    Show(surroundParticle.Get(), shown && after);
}

void UnlockHeroView::OnCloseClick()
{
    // From level 5 an interstitial follows the celebration: after "Great!", never over the new kart.
    bool interstitial = next && next->id >= InterstitialLevel;
    // The level is read before this event, because closing runs Clear through OnClose and that
    // sets next to null. Level 4 closes without an advertisement, level 5 with one.
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::CLOSE, Core::ViewType::Of<UnlockHeroView>()));
    if (auto* ads = Core::MobileAdManager::Instance(); ads && interstitial)
    {
        ads->ShowInterstitialAd({});
    }
}

} // namespace Com::Orvane::Scripts::Module::UnlockHero
