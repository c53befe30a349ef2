#pragma once
// The registry of commands. Sending a message creates a fresh instance of the command class
// registered under its name and runs it; a name with no command does nothing. Map access is
// locked; commands run outside the lock, so they may register or send further messages.
#include "engine/core/Object.h"
#include "game/core/Message.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Com::Orvane::Core {

class ICommand
{
  public:
    virtual ~ICommand() = default;
    virtual void Execute(IMessage& message) = 0;
};

// Base of every command. A command lives only for its Execute; one that subscribes handlers calls
// KeepAlive() so that the controller holds it for the rest of the run.
class ControllerCommand : public ICommand,
                          public engine::Object,
                          public std::enable_shared_from_this<ControllerCommand>
{
  public:
    void Execute(IMessage& /*message*/) override {}

  protected:
    void KeepAlive();
};

// A command class as the registry stores it: its name and how to make an instance.
struct CommandType
{
    std::string name;
    std::function<std::shared_ptr<ICommand>()> create;

    template <typename T> static CommandType Of(std::string name)
    {
        static_assert(std::is_base_of_v<ICommand, T>, "a command class implements ICommand");
        CommandType t;
        t.name = std::move(name);
        t.create = [] { return std::static_pointer_cast<ICommand>(std::make_shared<T>()); };
        return t;
    }
    // A class registered by name with CommandFactory::Register; empty when unknown.
    static CommandType Named(const std::string& name);
    explicit operator bool() const { return static_cast<bool>(create); }
};

class CommandFactory
{
  public:
    static bool Register(CommandType type);
    static CommandType Find(const std::string& name);
};

class IController
{
  public:
    virtual ~IController() = default;
    virtual void RegisterCommand(const std::string& messageName, CommandType commandType) = 0;
    virtual void ExecuteCommand(IMessage& message) = 0;
};

class Controller : public IController
{
  public:
    static constexpr const char* FullName = "Com.Orvane.Core.Controller";
    Controller() { InitializeController(); }

    static IController& Instance();

    virtual void InitializeController();
    void ExecuteCommand(IMessage& message) override;
    void RegisterCommand(const std::string& messageName, CommandType commandType) override;

    void Retain(std::shared_ptr<ControllerCommand> command);

  private:
    std::map<std::string, CommandType> m_commandMap;
    std::vector<std::shared_ptr<ControllerCommand>> m_retained;
    std::mutex m_syncRoot;
};

} // namespace Com::Orvane::Core
