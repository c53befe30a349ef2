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
    void SendMessageCommand(const std::string& message, std::any body = {});

  protected:
    // Subclasses call this at the end of their constructor: a virtual call from the base
    // constructor would not reach them in C++.
    void Construct() { InitFramework(); }

    IController* m_controller = nullptr;
};

// The facades the loading starts, in the order they were added: the start-up adds them from its
// table of modules before the first world is built.
class FacadeRegistry
{
  public:
    using Starter = Facade& (*)();
    // A second Add of the same facade keeps its first place.
    static void Add(Starter instance);
    static const std::vector<Starter>& All();
    // The starter of a facade with a static Instance().
    template <typename T> static Facade& Start() { return T::Instance(); }
};

class FacadeManager
{
  public:
    static FacadeManager& Instance();
    // Takes every added facade in order, calling StartUp on each right after it is taken.
    void InitFacade();
};

} // namespace Com::Orvane::Core
