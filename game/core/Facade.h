#pragma once
// A module's facade: registers the module's message names at construction (InitFramework) and does
// its start-up work in StartUp. Facades are singletons of the current world.
#include "game/core/Controller.h"

#include <any>
#include <string>
#include <vector>

namespace Com::Orvane::Core {

class Facade
{
  public:
    virtual ~Facade() = default;

    virtual void InitFramework();
    virtual void StartUp() {}
    virtual void RegisterCommand(const std::string& commandName, CommandType commandType);
    virtual void RemoveCommand(const std::string& commandName);
    virtual bool HasCommand(const std::string& commandName);
    void RegisterMultiCommand(const CommandType& commandType, const std::vector<std::string>& commandNames);
    void RemoveMultiCommand(const std::vector<std::string>& commandNames);
    void SendMessageCommand(const std::string& message, std::any body = {});

  protected:
    // Subclasses call this at the end of their constructor: a virtual call from the base
    // constructor would not reach them in C++.
    void Construct() { InitFramework(); }

    IController* m_controller = nullptr;
};

// Facades by name, so that the facade manager can start those that are built.
class FacadeRegistry
{
  public:
    using Starter = Facade& (*)();
    static bool Register(const std::string& name, Starter instance);
    // A facade with a static Instance(): FacadeRegistry::Register<MainPageFacade>("MainPageFacade").
    template <typename T> static bool Register(const std::string& name)
    {
        return Register(name, []() -> Facade& { return T::Instance(); });
    }
    static Starter Find(const std::string& name);
};

class FacadeManager
{
  public:
    static FacadeManager& Instance();
    // Takes, in order, MainPageFacade, ShopFacade, TaskFacade, TurntableFacade, LevelUpFacade and
    // UnlockHeroFacade, calling StartUp on each right after it is taken.
    void InitFacade();
    static const std::vector<std::string>& FacadeOrder();
};

} // namespace Com::Orvane::Core
