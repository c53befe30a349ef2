/*
 * Shows the level reached, pays its rewards and draws the way to the next diamond milestones.
 * Opening runs OnInit, which prepares the effects and the bar and then calls ShowRewards and
 * ShowMilestones; a further level while the window is open comes through OnRefresh, which repeats
 * those two calls. Both paths read the level from the player model and record it in m_shownLevel,
 * which keeps a refresh from paying the same level twice. The close button just sends an event,
 * and OnClose takes the banner away.
 */
#include "game/modules/levelup/LevelUpView.h"
#include "game/core/LanguageManager.h"

#include "engine/core/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateFields.h"
#include "engine/routine/Timers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "game/config/CfgUserLevel.h"
#include "game/core/EventDispatcher.h"
#include "game/modules/levelup/LevelUpFacade.h"
#include "game/platform/MobileAdManager.h"
#include "game/player/PlayerInfoModel.h"
#include "game/ui/AudioManager.h"
#include "game/ui/OVButton.h"
#include "game/ui/OVGridDataList.h"
#include "game/ui/OVGridLayout.h"
#include "game/ui/OVText.h"
#include "game/ui/ViewEvent.h"

#include <algorithm>
#include <memory>

namespace Com::Orvane::Scripts::Module::LevelUp {

using Player::PlayerInfoModel;

namespace {
constexpr const char* kReachedSprite = "Images/LevelUp_main/LevelUp_Icon_diamonds_01";
constexpr const char* kOpenSprite = "Images/LevelUp_main/LevelUp_Icon_diamonds_02";
constexpr float kHaloScale = 70.0f;
constexpr float kHaloSeconds = 1.5f;
constexpr float kBarSeconds = 0.3f;
} // namespace

void LevelUpView::BindFields(const nlohmann::json& fields, const engine::TemplateContext& context)
{
    levelNumText = engine::FieldComponent<Core::OVText>(context, fields, "levelNumText");
    rewardView = engine::FieldComponent<Core::OVGridLayout>(context, fields, "rewardView");
    levelUpScrollbar = engine::FieldComponent<engine::ui::Slider>(context, fields, "levelUpScrollbar");
    closeButton = engine::FieldComponent<Core::OVButton>(context, fields, "closeButton");
    // Mark 0 stands at the start of the bar, and marks 1 to 3 are the three milestones of the
    // current group.
    for (int k = 0; k < MarkCount; ++k)
    {
        std::string key = "LevelDiamondMark_" + std::to_string(k);
        marks[static_cast<size_t>(k)] =
            engine::Ref<engine::GameObject>(context.FindField(fields, key.c_str()));
    }
    tHaloEffect = engine::Ref<engine::GameObject>(context.FindField(fields, "tHaloEffect"));
    tUpgradeEffect = engine::Ref<engine::GameObject>(context.FindField(fields, "tUpgradeEffect"));
}

void LevelUpView::CreateEffects()
{
    // Keeps a repeated OnInit from hanging a second copy of each effect on its anchor.
    if (m_effectsMade)
    {
        return;
    }
    m_effectsMade = true;
    auto& resources = engine::World::Current().GetResources();
    if (auto* anchor = tHaloEffect.Get())
    {
        if (auto* halo = resources.Instantiate("Effects/Prefabs/Effect-HaloBlue", anchor))
        {
            halo->GetTransform().SetLocalPosition(glm::vec3(0.0f));
            halo->GetTransform().SetLocalScale(glm::vec3(kHaloScale));
            // Set on the whole tree, because the effect's children have layers of their own.
            halo->SetLayerRecursively(engine::Layers::UI);
        }
    }
    if (auto* anchor = tUpgradeEffect.Get())
    {
        if (auto* upgrade = resources.Instantiate("Effects/Prefabs/Upgrade", anchor))
        {
            upgrade->GetTransform().SetLocalPosition(glm::vec3(0.0f));
            upgrade->GetTransform().SetLocalScale(glm::vec3(1.0f));
            upgrade->SetLayerRecursively(engine::Layers::UI);
            upgradeEffectHalo = engine::Ref<engine::GameObject>(upgrade->FindChild("Halo"));
        }
    }
}

void LevelUpView::OnInit()
{
    if (auto* ads = Core::MobileAdManager::Instance())
    {
        ads->ShowBanner();
    }
    // Has to come before the particle loop below, which looks for the systems under the anchor
    // that this call fills.
    CreateEffects();
    if (auto* halo = upgradeEffectHalo.Get())
    {
        halo->SetActive(false);
    }
    if (auto* t = levelNumText.Get())
    {
        t->SetText("");
    }
    if (auto* bar = levelUpScrollbar.Get())
    {
        bar->SetValue(0.0f, false);
        // Measured before ShowMilestones runs, because ShowMark places the marks by this width; at
        // 0 they would all sit at the same spot.
        scrollbarLength = engine::ui::RectTransform::Of(&bar->GetGameObject())->Size().x;
    }
    if (auto* b = closeButton.Get())
    {
        b->SetOnClickFunc([this] { OnCloseClick(); });
    }
    if (auto* t = levelNumText.Get())
    {
        t->SetText(std::to_string(PlayerInfoModel::Instance().RoleLevel()));
    }
    m_shownLevel = PlayerInfoModel::Instance().RoleLevel();
    ShowRewards();
    ShowMilestones();
    if (auto* anchor = tHaloEffect.Get())
    {
        for (auto* p : anchor->GetComponentsInChildren<engine::ParticleSystem>(true))
        {
            p->Play();
        }
    }
    Core::AudioManager::Instance().Play("LeverUp");
    engine::World::Current().GetTimers().Invoke(
        this,
        [this] {
            if (auto* halo = upgradeEffectHalo.Get())
            {
                halo->SetActive(false);
            }
        },
        kHaloSeconds);
}

void LevelUpView::OnRefresh(Core::IViewData* /*data*/)
{
    int level = PlayerInfoModel::Instance().RoleLevel();
    // A refresh without a new level stops here, since going on to ShowRewards would pay the level
    // again.
    if (level <= m_shownLevel)
    {
        return;
    }
    m_shownLevel = level;
    if (auto* t = levelNumText.Get())
    {
        t->SetText(std::to_string(level));
    }
    ShowRewards();
    ShowMilestones();
    Core::AudioManager::Instance().Play("LeverUp");
}

// Pays as well as shows: the grant comes first and does not depend on the grid being bound. Call
// it once for each level shown.
void LevelUpView::ShowRewards()
{
    auto lines = LevelUpFacade::GrantLevelRewards(PlayerInfoModel::Instance().RoleLevel());
    auto list = std::make_shared<Core::OVGridDataList>();
    for (auto& line : lines)
    {
        // The grid shares ownership of its items, so each line is copied out of the local vector,
        // which ends with this method.
        list->Insert(list->Count(), std::make_shared<LevelUpReward>(line));
    }
    if (auto* grid = rewardView.Get())
    {
        if (grid->DataList())
        {
            grid->Clear();
        }
        grid->SetDataList(list);
    }
}

// Draws mark k. A level of 0 means there is no milestone and empties the label. The fraction is
// the place along the bar, so 0.25 on a bar 400 wide puts the mark at x = 100.
void LevelUpView::ShowMark(int k, int level, float fraction, bool reached)
{
    engine::GameObject* mark = marks[static_cast<size_t>(k)].Get();
    if (!mark)
    {
        return;
    }
    if (auto* num = mark->FindChild("LevelRewardNumText"))
    {
        if (auto* t = num->GetComponent<Core::OVText>())
        {
            t->SetText(level > 0 ? Core::LanguageManager::Instance().Text("level_prefix", "Lv.") +
                                       std::to_string(level)
                                 : std::string());
        }
    }
    // The start mark has just a label to update; it keeps the place and picture its template gives
    // it.
    if (k == 0)
    {
        return;
    }
    auto* rt = engine::ui::RectTransform::Of(mark);
    rt->anchoredPosition.x = scrollbarLength * fraction;
    if (auto* image = mark->GetComponent<engine::ui::Image>())
    {
        image->sprite = reached ? kReachedSprite : kOpenSprite;
    }
    if (auto* title = mark->FindChild("GetTitleText"))
    {
        if (auto* t = title->GetComponent<Core::OVText>())
        {
            t->SetText(reached ? Core::LanguageManager::Instance().Text("levelup_received", "Received") : "");
        }
    }
    // Removed whether or not the mark is reached, because when the group moves on the same mark
    // can go from reached back to open.
    if (auto* old = mark->FindChild("UI_texiao"))
    {
        engine::GameObject::Destroy(old);
    }
    if (reached)
    {
        if (auto* effect =
                engine::World::Current().GetResources().Instantiate("Effects/Prefabs/UI_texiao", mark))
        {
            // The name is what the next call searches for when it removes the old effect.
            effect->SetName("UI_texiao");
            effect->SetLayerRecursively(engine::Layers::UI);
        }
    }
}

// Scales experience to the stretch between the start milestone and the group's last one. With the
// start at 1000 and marks at 1500, 2500 and 3000, s is 1000 and d is 2000, so the marks stand at
// 0.25, 0.75 and 1, and 2000 experience fills half the bar. Without a start the stretch begins at
// 0.
void LevelUpView::ShowMilestones()
{
    auto& player = PlayerInfoModel::Instance();
    int level = player.RoleLevel();
    auto groups = LevelUpFacade::GetDiamondLevels(level);
    double s = groups.start ? groups.start->level_up_exp : 0;
    double d = groups.marks[2] ? groups.marks[2]->level_up_exp - s : 0;
    auto fractionOf = [&](const CfgUserLevel* row) {
        // A stretch of zero, as when no group exists, gives 0 instead of a division by zero.
        return d > 0 && row ? static_cast<float>((row->level_up_exp - s) / d) : 0.0f;
    };
    ShowMark(0, groups.start ? groups.start->id : 0, 0.0f, false);
    for (int k = 0; k < 3; ++k)
    {
        const CfgUserLevel* m = groups.marks[k];
        // The last mark is set to 1 outright, so it stands at the bar's end even when d is 0.
        ShowMark(k + 1, m ? m->id : 0, k == 2 ? 1.0f : fractionOf(m), m && level >= m->id);
    }
    if (auto* bar = levelUpScrollbar.Get())
    {
        float target = d > 0 ? static_cast<float>((static_cast<double>(player.RoleExp()) - s) / d) : 0.0f;
        // Experience can pass the last group's final milestone: 3500 in the example above gives
        // 1.25, which is held at 1.
        engine::ui::UiTweens::Value(bar, std::clamp(target, 0.0f, 1.0f), kBarSeconds);
    }
}

void LevelUpView::OnCloseClick()
{
    Core::EventBus::GetDispatcher().DispatchEvent(
        Core::ViewEvent(Core::ViewEvent::CLOSE, Core::ViewType::Of<LevelUpView>()));
}

void LevelUpView::OnClose()
{
    // Matches the ShowBanner in OnInit; a refresh leaves the banner as it is.
    if (auto* ads = Core::MobileAdManager::Instance())
    {
        ads->HideBanner();
    }
}

} // namespace Com::Orvane::Scripts::Module::LevelUp
