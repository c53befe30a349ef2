/*
 * Fetches the model from the current World instead of keeping a static instance of its own.
 */
#include "game/modules/infomationpage/InfomationInfoModel.h"

#include "engine/core/World.h"

namespace Com::Orvane::Scripts::Module::InfomationPage {

InfomationInfoModel& InfomationInfoModel::Instance()
{
    return engine::World::Current().Get<InfomationInfoModel>();
}

} // namespace Com::Orvane::Scripts::Module::InfomationPage
