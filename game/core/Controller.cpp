/*
 * Routes a message by name to one command or, failing that, to a list of views. Command classes
 * enter a process-wide factory at static registration, and Named() looks them up there; the
 * Controller itself belongs to the current world and maps message names to command types.
 * ExecuteCommand() reads both maps under m_syncRoot, then runs the receivers after releasing it.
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
    // elsewhere find the map ready whatever their order.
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
    // std::move only casts, so type.name is still intact when it is read as the key.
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

// shared_from_this() needs a command already owned by a shared_ptr, which CommandType::Of()
// provides through make_shared.
void ControllerCommand::KeepAlive()
{
    if (auto* c = dynamic_cast<Controller*>(&Controller::Instance()))
    {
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
    m_viewCmdMap.clear();
}

void Controller::RegisterCommand(const std::string& messageName, CommandType commandType)
{
    std::lock_guard lock(m_syncRoot);
    m_commandMap[messageName] = std::move(commandType);
}

bool Controller::HasCommand(const std::string& messageName)
{
    std::lock_guard lock(m_syncRoot);
    return m_commandMap.count(messageName) != 0;
}

void Controller::RemoveCommand(const std::string& messageName)
{
    std::lock_guard lock(m_syncRoot);
    m_commandMap.erase(messageName);
}

void Controller::RegisterViewCommand(IView* view, const std::vector<std::string>& commandNames)
{
    std::lock_guard lock(m_syncRoot);
    for (auto& [v, names] : m_viewCmdMap)
    {
        if (v == view)
        {
            for (const auto& n : commandNames)
            {
                if (std::find(names.begin(), names.end(), n) == names.end())
                {
                    names.push_back(n);
                }
            }
            return;
        }
    }
    m_viewCmdMap.emplace_back(view, commandNames);
}

// Drops only the listed names. A view whose list becomes empty keeps its entry, and with it its
// place in the delivery order if it registers again.
void Controller::RemoveViewCommand(IView* view, const std::vector<std::string>& commandNames)
{
    std::lock_guard lock(m_syncRoot);
    for (auto& [v, names] : m_viewCmdMap)
    {
        if (v == view)
        {
            for (const auto& n : commandNames)
            {
                auto it = std::find(names.begin(), names.end(), n);
                if (it != names.end())
                {
                    names.erase(it);
                }
            }
            return;
        }
    }
}

std::vector<std::string> Controller::ViewCommands(IView* view)
{
    std::lock_guard lock(m_syncRoot);
    for (auto& [v, names] : m_viewCmdMap)
    {
        if (v == view)
        {
            return names;
        }
    }
    return {};
}

// Compares by pointer, so repeated KeepAlive() calls from one command store it once, while another
// instance of the same class is stored separately.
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
    std::vector<IView*> views;
    {
        std::lock_guard lock(m_syncRoot);
        auto it = m_commandMap.find(message.Name());
        if (it != m_commandMap.end())
        {
            // Copied so that the command may replace or remove its own registration while it runs.
            type = it->second;
        }
        else
        {
            for (auto& [v, names] : m_viewCmdMap)
            {
                if (std::find(names.begin(), names.end(), message.Name()) != names.end())
                {
                    views.push_back(v);
                }
            }
        }
    }
    if (type)
    {
        std::shared_ptr<void> instance = type.create();
        // instance holds the command until Execute() returns. A class that is not an ICommand
        // yields null here, and the message still counts as handled: no view gets it.
        if (ICommand* command = type.asCommand(instance))
        {
            command->Execute(message);
        }
        return;
    }
    for (IView* v : views)
    {
        v->OnMessage(message);
    }
}

} // namespace Com::Orvane::Core
