/*
 * Maps message names to command types and runs a fresh command for a message that has one. Static
 * registration fills a separate table by class name, which CommandType::Named reads, while the
 * controller and its message map live in the current world. A command that calls KeepAlive is
 * added to the controller's retained list and so outlives its Execute.
 */
#include "game/core/Controller.h"

#include "engine/core/World.h"

#include <algorithm>

namespace Com::Orvane::Core {
namespace {
// The table of command classes by name, filled by static registration; it holds no game state.
std::map<std::string, CommandType>& Factories()
{
    // A function-local static is built on first use, so registrations from static initialisers
    // work in whatever order the source files initialise.
    static std::map<std::string, CommandType> map;
    return map;
}
std::mutex& StaticSyncRoot()
{
    static std::mutex m;
    return m;
}
} // namespace

bool CommandFactory::Register(CommandType type)
{
    Factories()[type.name] = std::move(type);
    return true;
}

CommandType CommandFactory::Find(const std::string& name)
{
    auto it = Factories().find(name);
    return it == Factories().end() ? CommandType{} : it->second;
}

CommandType CommandType::Named(const std::string& name)
{
    return CommandFactory::Find(name);
}

void ControllerCommand::KeepAlive()
{
    if (auto* c = dynamic_cast<Controller*>(&Controller::Instance()))
    {
        // shared_from_this needs a shared_ptr owner, which CommandType::Of provides through
        // make_shared; called from a constructor it would throw.
        c->Retain(shared_from_this());
    }
}

IController& Controller::Instance()
{
    auto& world = engine::World::Current();
    if (auto* c = world.Find<Controller>())
    {
        return *c;
    }
    std::lock_guard lock(StaticSyncRoot());
    return world.Get<Controller>();
}

void Controller::InitializeController()
{
    m_commandMap.clear();
}

void Controller::RegisterCommand(const std::string& messageName, CommandType commandType)
{
    std::lock_guard lock(m_syncRoot);
    m_commandMap[messageName] = std::move(commandType);
}

void Controller::Retain(std::shared_ptr<ControllerCommand> command)
{
    if (std::find(m_retained.begin(), m_retained.end(), command) == m_retained.end())
    {
        m_retained.push_back(std::move(command));
    }
}

void Controller::ExecuteCommand(IMessage& message)
{
    CommandType type;
    {
        std::lock_guard lock(m_syncRoot);
        auto it = m_commandMap.find(message.Name());
        if (it == m_commandMap.end())
        {
            return;
        }
        // The type is copied so that the lock ends before Execute: the mutex is not recursive, and
        // a command that registers another would block on it.
        type = it->second;
    }
    type.create()->Execute(message);
}

} // namespace Com::Orvane::Core
