#pragma once
// The profile module's model. The profile reads and writes everything through the player model, so
// it holds nothing yet.
namespace Com::Orvane::Scripts::Module::InformationPage {

class InformationInfoModel
{
  public:
    static InformationInfoModel& Instance();
};

} // namespace Com::Orvane::Scripts::Module::InformationPage
