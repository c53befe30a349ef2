/*
 * Connects facades to the shared Controller and starts the registered ones. The starter list lasts
 * for the whole process, while the FacadeManager belongs to the current world. InitFramework must
 * run before RegisterCommand or SendMessageCommand, because both use m_controller without a test.
 */
#include "game/core/Facade.h"

#include "engine/core/World.h"

#include <algorithm>

namespace Com::Orvane::Core {
namespace {
// Filled by registration before the first world; it holds no game state.
std::vector<FacadeRegistry::Starter>& Facades()
{
    // Built on first use, so Add works even from another file's static initializer.
    static std::vector<FacadeRegistry::Starter> list;
    return list;
}
} // namespace

void Facade::InitFramework()
{
    if (m_controller == nullptr)
    {
        m_controller = &Controller::Instance();
    }
}

void Facade::RegisterCommand(const std::string& commandName, CommandType commandType)
{
    m_controller->RegisterCommand(commandName, std::move(commandType));
}

void Facade::SendMessageCommand(const std::string& message, std::any body)
{
    Message m(message, std::move(body));
    m_controller->ExecuteCommand(m);
}

void FacadeRegistry::Add(Starter instance)
{
    auto& list = Facades();
    // Compares function addresses; Start<T> has one address per T, which is how a repeat is found.
    if (std::find(list.begin(), list.end(), instance) == list.end())
    {
        list.push_back(instance);
    }
}

const std::vector<FacadeRegistry::Starter>& FacadeRegistry::All()
{
    return Facades();
}

FacadeManager& FacadeManager::Instance()
{
    return engine::World::Current().Get<FacadeManager>();
}

void FacadeManager::InitFacade()
{
    for (auto instance : FacadeRegistry::All())
    {
        instance().StartUp();
    }
}

} // namespace Com::Orvane::Core
