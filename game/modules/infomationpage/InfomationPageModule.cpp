/*
 * One call made up of registrations: four views by their type alone, then five components, each
 * under a string. The calls set up no view or component themselves; they only make the types
 * known, so this has to run before anything is opened or looked up through these registries.
 */
#include "game/modules/infomationpage/InfomationPageModule.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/modules/infomationpage/AvatarPicker.h"
#include "game/modules/infomationpage/EditNameView.h"
#include "game/modules/infomationpage/FeedbackView.h"
#include "game/modules/infomationpage/InfomationPageView.h"
#include "game/modules/infomationpage/InsideHonourPageView.h"
#include "game/modules/infomationpage/InsidePlayerInfoPageView.h"
#include "game/modules/infomationpage/InsideSettingPageView.h"
#include "game/modules/infomationpage/PlayerAvatarImage.h"
#include "game/modules/infomationpage/StatisticsView.h"
#include "game/ui/ViewType.h"

using namespace Com::Orvane::Scripts::Module::InfomationPage;

void RegisterInfomationPageModule()
{
    Com::Orvane::Core::RegisterView<InfomationPageView>();
    Com::Orvane::Core::RegisterView<EditNameView>();
    Com::Orvane::Core::RegisterView<StatisticsView>();
    Com::Orvane::Core::RegisterView<FeedbackView>();
    // For components the string is the key, so renaming a class leaves its key unchanged unless
    // the literal is edited too.
    engine::ComponentRegistry::Register<InsidePlayerInfoPageView>("InsidePlayerInfoPageView");
    engine::ComponentRegistry::Register<InsideHonourPageView>("InsideHonourPageView");
    engine::ComponentRegistry::Register<InsideSettingPageView>("InsideSettingPageView");
    engine::ComponentRegistry::Register<PlayerAvatarImage>("PlayerAvatarImage");
    engine::ComponentRegistry::Register<AvatarPicker>("AvatarPicker");
}
