#include "game/modules/loading/LoadingModel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/board/BoardModel.h"
#include "game/core/CommonObjects.h"
#include "game/core/EventDispatcher.h"
#include "game/core/Facade.h"
#include "game/core/LanguageManager.h"
#include "game/core/OVDebug.h"
#include "game/modules/guide/GuideEvent.h"
#include "game/persistence/GameDataManager.h"
#include "game/player/PlayerInfoConstant.h"
#include "game/player/PlayerInfoModel.h"
#include "game/player/SystemUnlocks.h"
#include "game/ui/AudioManager.h"
#include "game/ui/BasicViewManager.h"
#include "game/ui/ProjectResourceUtils.h"

namespace Com::Orvane::Core {
namespace {
constexpr const char* kPreloaded[] = {"GuideView",     "SpeedUpView",    "ShopView",    "LevelUpView",
                                      "TurntableView", "UnlockHeroView", "OfflineView", "InfomationPageView"};
}

LoadingModel& LoadingModel::Instance()
{
    return engine::World::Current().Get<LoadingModel>();
}

void LoadingModel::InitLanguage()
{
    LanguageManager::Instance().InitLan("");
}

void LoadingModel::InitView()
{
    FacadeManager::Instance().InitFacade();
    InitViewList();
}

void LoadingModel::InitViewList()
{
    for (const char* view : kPreloaded)
    {
        LoadView(view);
    }
}

void LoadingModel::LoadView(const std::string& viewClassName)
{
    // Each preloaded view lives in the module named after it ("ShopView" in module "Shop").
    std::string module = viewClassName.substr(0, viewClassName.size() - 4);
    std::string path =
        BasicViewManager::GetViewPath(ViewType{"Com.Orvane.Scripts.Module." + module + "." + viewClassName});
    // A view whose screen has not been built yet has no template: nothing to warm up.
    if (ProjectResourceUtils::HasTemplate(path))
    {
        ProjectResourceUtils::PutBack(path, ProjectResourceUtils::Load(path));
    }
    OVDebug::Log("预加载view: " + viewClassName);
}

void LoadingModel::InitTemplates()
{
    auto& resources = engine::World::Current().GetResources();
    for (const char* folder : {"Prefab/Zorv_Modle/Hero/", "Effects/Prefabs/"})
    {
        for (const auto& path : resources.ListTemplates(folder))
        {
            resources.LoadTemplate(path);
        }
    }
}

bool LoadingModel::IsNewSave()
{
    // The set-up writes the coins, and so does every purchase, sale and lap: a save that holds
    // coins or a vehicle has been played, even while its first guide still runs.
    auto& player = Scripts::Module::Player::PlayerInfoModel::Instance();
    if (player.RoleUnlockHero() != 1 || player.IsFirstGuideOver() != 0 ||
        GameDataManager::HasKey(Scripts::Module::Player::PlayerInfoConstant::RoleGold))
    {
        return false;
    }
    for (const auto& [id, slot] : BoardModel::Instance().parkDic)
    {
        if (!player.GetRoleHeroinfo(static_cast<int>(id)).empty())
        {
            return false;
        }
    }
    return true;
}

void LoadingModel::InitMainScene()
{
    // The scene loads at the end of the frame; the routine does not wait for it.
    engine::World::Current().LoadScene("MainScene");
    auto& player = Scripts::Module::Player::PlayerInfoModel::Instance();
    // The first guide runs until it is over, whatever the player reached meanwhile: a merge during
    // it raises the unlocked level, and a relaunch after that still takes the guide up again.
    if (player.IsFirstGuideOver() == 0)
    {
        if (IsNewSave())
        {
            // A brand-new player: starting coins, no diamonds, sound on.
            player.SetRoleGold("500");
            player.SetRoleDiamond(0);
            player.SetIsFirstGuideOver(0);
            player.SetBackgroundMusicOn(true);
            player.SetMusicEffectOn(true);
        }
        // A player who left during the first guide takes it up again, keeping what was bought.
        auto steps = Scripts::Module::Player::SystemUnlocks::SystemUnlock(0);
        if (!steps.empty())
        {
            Scripts::Module::Guide::GuideEvent e(Scripts::Module::Guide::GuideEvent::START_UP);
            e.Data = std::move(steps);
            EventBus::GetDispatcher().DispatchEvent(e);
        }
    }
    if (player.BackgroundMusicOn())
    {
        if (auto* source = AudioManager::Instance().Play("BGSound", 1.0f, true, "BGM"))
        {
            CommonObjects::SetBGM(source);
        }
    }
}

} // namespace Com::Orvane::Core
