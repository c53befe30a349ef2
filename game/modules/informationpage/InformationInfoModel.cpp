/*
 * Looks the model up in the current World at each call and keeps no static pointer.
 */
#include "game/modules/informationpage/InformationInfoModel.h"

#include "engine/core/World.h"

namespace Com::Orvane::Scripts::Module::InformationPage {

InformationInfoModel& InformationInfoModel::Instance()
{
    return engine::World::Current().Get<InformationInfoModel>();
}

} // namespace Com::Orvane::Scripts::Module::InformationPage
