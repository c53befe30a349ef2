/*
 * Links modules to the command controller and starts them in a fixed order. FacadeRegistry keeps
 * one starter function per name; InitFacade walks FacadeOrder, gets each registered facade through
 * its starter and calls StartUp on it. The command methods use m_controller unchecked, so
 * InitFramework has to run before them, which subclasses arrange through Construct.
 */
#include "game/core/Facade.h"

#include "engine/core/World.h"

#include <map>

namespace Com::Orvane::Core {
namespace {
std::map<std::string, FacadeRegistry::Starter>& Facades()
{
    // A static inside the function is built on first use, so Register works even from the static
    // initializers of other source files, whatever their order.
    static std::map<std::string, FacadeRegistry::Starter> map;
    return map;
}
} // namespace

void Facade::InitFramework()
{
    // A repeated call keeps the controller that was taken first.
    if (m_controller == nullptr)
    {
        m_controller = &Controller::Instance();
    }
}

void Facade::RegisterCommand(const std::string& commandName, CommandType commandType)
{
    m_controller->RegisterCommand(commandName, std::move(commandType));
}

void Facade::RemoveCommand(const std::string& commandName)
{
    m_controller->RemoveCommand(commandName);
}
bool Facade::HasCommand(const std::string& commandName)
{
    return m_controller->HasCommand(commandName);
}

void Facade::RegisterMultiCommand(const CommandType& commandType,
                                  const std::vector<std::string>& commandNames)
{
    for (const auto& name : commandNames)
    {
        // Each name gets its own copy of commandType, and the call is virtual, so a subclass's
        // RegisterCommand sees every name.
        RegisterCommand(name, commandType);
    }
}

void Facade::RemoveMultiCommand(const std::vector<std::string>& commandNames)
{
    for (const auto& name : commandNames)
    {
        RemoveCommand(name);
    }
}

void Facade::SendMessageCommand(const std::string& message, std::any body)
{
    // The message is a local that ends with this call, so no reference to it may be kept.
    Message m(message, std::move(body));
    m_controller->ExecuteCommand(m);
}

bool FacadeRegistry::Register(const std::string& name, Starter instance)
{
    // Registering a name again replaces its starter. The constant result lets a registration serve
    // as the initializer of a static variable.
    Facades()[name] = instance;
    return true;
}

FacadeRegistry::Starter FacadeRegistry::Find(const std::string& name)
{
    auto it = Facades().find(name);
    return it == Facades().end() ? nullptr : it->second;
}

FacadeManager& FacadeManager::Instance()
{
    return engine::World::Current().Get<FacadeManager>();
}

const std::vector<std::string>& FacadeManager::FacadeOrder()
{
    static const std::vector<std::string> order = {"MainPageFacade",  "ShopFacade",    "TaskFacade",
                                                   "TurntableFacade", "LevelUpFacade", "UnlockHeroFacade"};
    return order;
}

void FacadeManager::InitFacade()
{
    for (const auto& name : FacadeOrder())
    {
        // Find gives nullptr for a name that was never registered, and such a facade is passed
        // over.
        if (auto instance = FacadeRegistry::Find(name))
        {
            instance().StartUp();
        }
    }
}

} // namespace Com::Orvane::Core
