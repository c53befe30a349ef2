/*
 * Makes the profile module's popup views and scene components known to the engine. The four popups
 * go through RegisterView by type alone, while the pages and avatar components enter the
 * ComponentRegistry under a string. This has to run before anything looks them up.
 */
#include "game/modules/informationpage/InformationPageModule.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/modules/informationpage/AvatarPicker.h"
#include "game/modules/informationpage/EditNameView.h"
#include "game/modules/informationpage/FeedbackView.h"
#include "game/modules/informationpage/InformationPageView.h"
#include "game/modules/informationpage/InsideHonourPageView.h"
#include "game/modules/informationpage/InsidePlayerInfoPageView.h"
#include "game/modules/informationpage/InsideSettingPageView.h"
#include "game/modules/informationpage/PlayerAvatarImage.h"
#include "game/modules/informationpage/StatisticsView.h"
#include "game/ui/ViewType.h"

using namespace Com::Orvane::Scripts::Module::InformationPage;

void RegisterInformationPageModule()
{
    Com::Orvane::Core::RegisterView<InformationPageView>();
    Com::Orvane::Core::RegisterView<EditNameView>();
    Com::Orvane::Core::RegisterView<StatisticsView>();
    Com::Orvane::Core::RegisterView<FeedbackView>();
    // For the honour and player pages this string is also what TypeName returns, so a rename has
    // to change both.
    engine::ComponentRegistry::Register<InsidePlayerInfoPageView>("InsidePlayerInfoPageView");
    engine::ComponentRegistry::Register<InsideHonourPageView>("InsideHonourPageView");
    engine::ComponentRegistry::Register<InsideSettingPageView>("InsideSettingPageView");
    engine::ComponentRegistry::Register<PlayerAvatarImage>("PlayerAvatarImage");
    engine::ComponentRegistry::Register<AvatarPicker>("AvatarPicker");
}
