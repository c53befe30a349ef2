#pragma once
// Where the game begins: brings up the managers in order, announces start-up, subscribes to the
// system events and opens the loading screen; on pause and quit it writes what the next start needs.
#include "engine/scene/Component.h"
#include "game/core/SystemEvent.h"

namespace Com::Orvane::Core {

class SystemBootStrap : public engine::Component
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Core.SystemBootStrap";
    const char* TypeName() const override { return "SystemBootStrap"; }
    bool WantsUpdate() const override { return false; }

    void Start() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

    void ManagerRegister();
    void Register();
    void Listener();
    void OpenView();
    void Clear();

    void SystemLogOffHandler(SystemEvent& e);
    void SystemQuitOffHandler(SystemEvent& e);

    bool IsFirstLogin() const { return isFirstLogin; }
    // A host that sends no trip to the background at start (the desktop) has every pause count.
    void EndFirstLogin() { isFirstLogin = false; }

  private:
    // The steps of ManagerRegister, in order.
    void InitTweening();
    void CreateViewManager();
    void InitLayers();
    void InstallModules();
    void InitDataSync();
    // The writes made when the app leaves (pause after the first, and quit).
    void SaveOnLeave();

    bool isFirstLogin = true;
};

} // namespace Com::Orvane::Core
