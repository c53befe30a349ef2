#pragma once
// The registry of commands and view message lists. Sending a message creates a fresh instance of
// the command class registered under its name and runs it; only when no command is registered do
// the views that listed the name receive it. Map access is locked; commands and views run outside
// the lock, so they may register, remove or send further messages.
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

class IView
{
  public:
    virtual ~IView() = default;
    virtual void OnMessage(IMessage& message) = 0;
};

// A command class as the registry stores it: its name and how to make an instance.
struct CommandType
{
    std::string name;
    std::function<std::shared_ptr<void>()> create;
    std::function<ICommand*(const std::shared_ptr<void>&)> asCommand;

    template <typename T> static CommandType Of(std::string name)
    {
        CommandType t;
        t.name = std::move(name);
        t.create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        t.asCommand = [](const std::shared_ptr<void>& p) -> ICommand* {
            if constexpr (std::is_base_of_v<ICommand, T>)
            {
                return static_cast<T*>(p.get());
            }
            else
            {
                return nullptr;
            }
        };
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
    virtual void RegisterViewCommand(IView* view, const std::vector<std::string>& commandNames) = 0;
    virtual void ExecuteCommand(IMessage& message) = 0;
    virtual void RemoveCommand(const std::string& messageName) = 0;
    virtual void RemoveViewCommand(IView* view, const std::vector<std::string>& commandNames) = 0;
    virtual bool HasCommand(const std::string& messageName) = 0;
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
    void RegisterViewCommand(IView* view, const std::vector<std::string>& commandNames) override;
    bool HasCommand(const std::string& messageName) override;
    void RemoveCommand(const std::string& messageName) override;
    void RemoveViewCommand(IView* view, const std::vector<std::string>& commandNames) override;

    // The message names a view is registered for (empty when none).
    std::vector<std::string> ViewCommands(IView* view);
    void Retain(std::shared_ptr<ControllerCommand> command);
    size_t RetainedCount() const { return m_retained.size(); }

  private:
    std::map<std::string, CommandType> m_commandMap;
    // Views in order of first registration, each with its list of names.
    std::vector<std::pair<IView*, std::vector<std::string>>> m_viewCmdMap;
    std::vector<std::shared_ptr<ControllerCommand>> m_retained;
    std::mutex m_syncRoot;
};

} // namespace Com::Orvane::Core
